#include "localisation/songcaptions.h"

#include <array>

namespace localisation {

namespace {

// In SongCaption's order.
constexpr std::array<BilingualText, int(SongCaption::AllLinesTimedNote) + 1> Captions{{
    {u"P&lay / Pause\tF5", u"Riprod&uci / Pausa\tF5"},
    {u"&Back 2 s\tF6", u"In&dietro 2 s\tF6"},
    {u"&Forward 2 s\tF7", u"Avanti &2 s\tF7"},
    {u"S&ync mode\tF8", u"Modalit\u00e0 sincr&o\tF8"},
    {u"Finis&h: write the lyrics and test them\tF9", u"&Fine: scrivi il testo e provalo\tF9"},
    {u"Attach to another son&g...", u"Associa a un altro &brano..."},
    {u"Sync mode &keys", u"Tasti della modalit\u00e0 sin&cro"},
    {u"Stamp the line, go to the next\tSpace, Enter",
     u"Marca la riga, passa alla successiva\tSpazio, Invio"},
    {u"Previous line\tUp", u"Riga precedente\tSu"},
    {u"Next line\tDown", u"Riga successiva\tGi\u00f9"},
    {u"Tag 1 s earlier\tAlt+Up", u"Tag 1 s prima\tAlt+Su"},
    {u"Tag 1 s later\tAlt+Down", u"Tag 1 s dopo\tAlt+Gi\u00f9"},
    {u"Back 2 s\tLeft", u"Indietro 2 s\tSinistra"},
    {u"Forward 2 s\tRight", u"Avanti 2 s\tDestra"},
    {u"Play / Pause\tP", u"Riproduci / Pausa\tP"},
    {u"Replay the line\tR", u"Riascolta la riga\tR"},
    {u"Speed 100 % / 75 % / 50 %\tS", u"Velocit\u00e0 100 % / 75 % / 50 %\tS"},
    {u"Take the last stamp back\tCtrl+Z, Backspace",
     u"Annulla l'ultima marcatura\tCtrl+Z, Backspace"},
    {u"Leave sync mode\tF8, Esc", u"Esci dalla modalit\u00e0 sincro\tF8, Esc"},
    {u"SYNC", u"SINCRO"},
    {u"Play (F5)", u"Riproduci (F5)"},
    {u"Pause (F5)", u"Pausa (F5)"},
    {u"Position of the song: F6 back 2 s, F7 forward 2 s",
     u"Posizione del brano: F6 indietro 2 s, F7 avanti 2 s"},
    {u"Sync mode (F8): Space or Enter stamps the line, Up/Down move, Left/Right 2 s, "
     u"P play/pause, R replay, Alt+Up/Down tag \u00b11 s, S speed, Ctrl+Z or Backspace "
     u"takes the last stamp back, F8 or Esc leaves, F9 writes and tests",
     u"Modalit\u00e0 sincro (F8): Spazio o Invio marca la riga, Su/Gi\u00f9 cambiano riga, "
     u"Sinistra/Destra 2 s, P riproduci/pausa, R riascolta, Alt+Su/Gi\u00f9 tag \u00b11 s, "
     u"S velocit\u00e0, Ctrl+Z o Backspace annulla l'ultima marcatura, F8 o Esc per uscire, "
     u"F9 scrive e prova"},
    {u"The song has ended: press P to play it again",
     u"Il brano \u00e8 finito: premi P per riascoltarlo"},
    {u"The song is not playing: press P to play it",
     u"Il brano non \u00e8 in riproduzione: premi P per ascoltarlo"},
    {u"All lines are timed", u"Tutte le righe hanno il loro tempo"},
}};

} // namespace

QString songCaption(SongCaption caption, CatalogueLanguage language)
{
    return Captions[std::size_t(caption)].in(language);
}

} // namespace localisation
