/*
 * Holds the song commands' captions as English and Italian rows indexed by SongCaption, picks one
 * in the requested language and fills its %1 with the tag nudge step, written with that language's
 * decimal mark. keysText turns a list of shortcuts into the menu's key column. It writes each
 * shortcut in Qt's portable text and, when the language is Italian, swaps the last key name for
 * its Italian one if that name is in a short table.
 */
#include "localisation/songcaptions.h"

#include <QKeySequence>
#include <QStringList>
#include <array>

namespace localisation {

namespace {

// In SongCaption's order.
constexpr std::array<BilingualText, int(SongCaption::HundredthsItem) + 1> Captions{{
    {u"P&lay / Pause", u"Riprod&uci / Pausa"},
    {u"&Back 2 s", u"In&dietro 2 s"},
    {u"&Forward 2 s", u"Avanti &2 s"},
    {u"S&ync mode", u"Modalit\u00e0 sincr&o"},
    {u"Finis&h: write the lyrics and test them", u"&Fine: scrivi il testo e provalo"},
    {u"Attach to another son&g...", u"Associa a un altro &brano..."},
    {u"Sync mode &keys", u"Tasti della modalit\u00e0 sin&cro"},
    {u"Stamp the line, go to the next", u"Marca la riga, passa alla successiva"},
    {u"Previous line", u"Riga precedente"},
    {u"Next line", u"Riga successiva"},
    {u"Tag %1 earlier", u"Tag %1 prima"},
    {u"Tag %1 later", u"Tag %1 dopo"},
    {u"Back 2 s", u"Indietro 2 s"},
    {u"Forward 2 s", u"Avanti 2 s"},
    {u"Play / Pause", u"Riproduci / Pausa"},
    {u"Replay the line", u"Riascolta la riga"},
    {u"Speed 100 % / 75 % / 50 %", u"Velocit\u00e0 100 % / 75 % / 50 %"},
    {u"Take the last stamp back", u"Annulla l'ultima marcatura"},
    {u"Leave sync mode", u"Esci dalla modalit\u00e0 sincro"},
    {u"SYNC", u"SINCRO"},
    {u"Play (F5)", u"Riproduci (F5)"},
    {u"Pause (F5)", u"Pausa (F5)"},
    {u"Position of the song: F6 back 2 s, F7 forward 2 s",
     u"Posizione del brano: F6 indietro 2 s, F7 avanti 2 s"},
    {u"Sync mode (F8): Space or Enter stamps the line, Up/Down move, Left/Right 2 s, "
     u"P play/pause, R replay, Alt+Up/Down tag \u00b1%1, S speed, Ctrl+Z or Backspace "
     u"takes the last stamp back, F8 or Esc leaves, F9 writes and tests",
     u"Modalit\u00e0 sincro (F8): Spazio o Invio marca la riga, Su/Gi\u00f9 cambiano riga, "
     u"Sinistra/Destra 2 s, P riproduci/pausa, R riascolta, Alt+Su/Gi\u00f9 tag \u00b1%1, "
     u"S velocit\u00e0, Ctrl+Z o Backspace annulla l'ultima marcatura, F8 o Esc per uscire, "
     u"F9 scrive e prova"},
    {u"The song has ended: press P to play it again",
     u"Il brano \u00e8 finito: premi P per riascoltarlo"},
    {u"The song is not playing: press P to play it",
     u"Il brano non \u00e8 in riproduzione: premi P per ascoltarlo"},
    {u"All lines are timed", u"Tutte le righe hanno il loro tempo"},
    {u"H&undredths in Tags", u"Centesimi nei Ta&g"},
}};

} // namespace

QString songCaption(SongCaption caption, CatalogueLanguage language, NudgeStep step)
{
    QString text = tableText(Captions, std::size_t(caption), language);
    // Only the captions with a blank depend on the step: the two tag items and the sync sign's
    // tooltip. Every other caption comes back as the table holds it, and an index outside the
    // table gives an empty string.
    if (!text.contains(u"%1"))
        return text;
    const bool italian = language == CatalogueLanguage::Italian;
    // A second reads "1 s" in both languages, while a tenth takes a comma in Italian and a point
    // in English. Example: TagEarlierItem with Tenth gives "Tag 0,1 s prima" in Italian and "Tag
    // 0.1 s earlier" in English.
    const QString stepText = step == NudgeStep::Second ? QStringLiteral("1 s")
                             : italian                 ? QStringLiteral("0,1 s")
                                                       : QStringLiteral("0.1 s");
    // replace changes every "%1" in the text in a single call.
    return text.replace(QStringLiteral("%1"), stepText);
}

QString keysText(const QList<QKeySequence>& keys, CatalogueLanguage language)
{
    // Italian names for the keys that have one; modifiers and the other
    // keys read the same in both languages.
    struct KeyName {
        QStringView english;
        QStringView italian;
    };
    static constexpr std::array<KeyName, 6> ItalianNames{{
        {u"Space", u"Spazio"},
        {u"Enter", u"Invio"},
        {u"Up", u"Su"},
        {u"Down", u"Gi\u00f9"},
        {u"Left", u"Sinistra"},
        {u"Right", u"Destra"},
    }};
    QStringList out;
    for (const QKeySequence& key : keys) {
        QString text = key.toString(QKeySequence::PortableText);
        if (language == CatalogueLanguage::Italian) {
            // The search starts one character before the end, so a key that is itself a plus is
            // not taken for the separator. In "Ctrl++" it finds the '+' at index 4, which leaves
            // "+" as the name. A text with no modifier gives -1, and then the whole text is the
            // name.
            const qsizetype plus = text.lastIndexOf(u'+', text.size() - 2);
            const QStringView name = QStringView(text).mid(plus + 1);
            // Only an exact match changes the text. Any other name stays in English, as does a
            // text of several chords where more follows the last key.
            for (const KeyName& known : ItalianNames)
                if (name == known.english) {
                    // The modifiers before the last '+' stay as Qt wrote them: "Alt+Up" has its
                    // '+' at index 3, so it keeps "Alt+" and becomes "Alt+Su".
                    text = text.left(plus + 1) + known.italian.toString();
                    break;
                }
        }
        out << text;
    }
    // Space and Enter in Italian give "Spazio, Invio", and an empty list gives an empty string.
    return out.join(u", ");
}

} // namespace localisation
