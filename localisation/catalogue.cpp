/*
 * Holds the editor's numbered captions as a fixed table of English and Italian pairs. A caption is
 * looked up by its number, and the language comes either from the caller or from the system
 * locale. The table has exactly as many rows as Caption has entries, and Caption's numbers follow
 * the row order.
 */
#include "localisation/catalogue.h"

#include "platform/desktop/desktop.h"

#include <array>

namespace localisation {

namespace {

// Ids 1 to 35 in order; the spaces inside 13, 14 and 28 and the one closing
// 34 are part of the texts.
constexpr std::array<BilingualText, 35> Catalogue{{
    {u"Save", u"Salva"},
    {u"Open", u"Apri"},
    {u"Exit", u"Esci"},
    {u"New", u"Nuovo"},
    {u"Attach to MP3-WMA", u"Associa a MP3-WMA"},
    {u"Transfer to Pen Drive", u"Trasfer. su Pen Drive"},
    {u"Info", u"Info"},
    {u"Clear", u"Resetta"},
    {u"Test", u"Prova"},
    {u"Recognize Text", u"Rileva Testo"},
    {u"Minimize", u"Riduci"},
    {u"Language", u"Lingua"},
    {u"[MIN:SEC]    KARAOKE TEXT", u"[MIN:SEC]    TESTO KARAOKE"},
    {u"[00:00]        INSERT TEXT HERE", u"[00:00]        INSERISCI IL TESTO QUI"},
    {u"&New", u"&Nuovo"},
    {u"&Save", u"&Salva"},
    {u"&Recognize Text", u"&Rileva Testo"},
    {u"Transfer to &Pen Drive", u"Trasfer. su &Pen Drive"},
    {u"&?", u"&?"},
    {u"&Restore window", u"&Ripristina finestra"},
    {u"&Test", u"Pro&va"},
    {u"Attach to &MP3-WMA", u"Associa a &MP3-WMA"},
    {u"&Exit", u"&Esci"},
    {u"&Clear", u"Rese&tta"},
    {u"&Open", u"&Apri"},
    {u"M&inimize", u"R&iduci"},
    {u"Current file:", u"File corrente:"},
    {u"File      of", u"File      di"},
    {u"Start", u"Trasferisci"},
    {u"Close", u"Chiudi"},
    {u"(^.^) Transfer MP3-WMA and LRC file to Pen Drive (^.^)",
     u"(^.^) Trasferisci file MP3-WMA e LRC su Pen Drive (^.^)"},
    {u"Please wait...", u"Attendere prego..."},
    {u"Copiyng files...", u"Copia in corso..."},
    {u"Dravik\u00a9 Songlade -> Test LRC file -> ", u"Dravik\u00a9 Songlade -> Prova file LRC -> "},
    {u"We are the one that you looking for", u"Siamo ci\u00f2 di cui hai bisogno"},
}};

} // namespace

// The enum's number minus one is the row: Caption::Save, which is 1, reads row 0, "Save" or
// "Salva", and Caption::MakerTooltip, which is 35, reads row 34, the last one.
QString catalogueText(Caption caption, CatalogueLanguage language)
{
    // Numbers start at 1; a number below 1 wraps past the end of the table.
    return tableText(Catalogue, static_cast<std::size_t>(static_cast<int>(caption) - 1), language);
}

// Only the locale's language is compared, so an Italian language in any country gives Italian, and
// every other language, German for example, falls back to English.
CatalogueLanguage catalogueLanguage(const platform::SystemLocale& locale)
{
    return locale.language() == QLocale::Italian ? CatalogueLanguage::Italian
                                                 : CatalogueLanguage::English;
}

// The locale is read again on every call, so each lookup follows the locale as it is at that
// moment.
QString lookup(Caption caption, const platform::SystemLocale& locale)
{
    return catalogueText(caption, catalogueLanguage(locale));
}

} // namespace localisation
