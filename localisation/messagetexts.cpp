/*
 * Holds every MessageText as one row of English and Italian in a constant array, where a row's
 * position is its enumerator's value, and hands a row out by reference through messageRow. The
 * header's messageText then turns that row into QStrings and fills its %1 and %2 blanks. The rows
 * keep the typing, spaces, access-key marks and CR LF line ends exactly as they are shown. A row
 * written with only its English text, such as the non-standard title or the program's name, gets a
 * null Italian pointer and so is fixed: messageText gives it a single text whatever the language.
 */
#include "localisation/messagetexts.h"

#include <iterator>

namespace localisation {

namespace {

// In MessageText's order. The typos and the CR LF line ends are part of the
// texts.
constexpr BilingualText Messages[] = {
    {u"Format %1 is invalid. Open only an LRC KaraOKe file format.\r\nTry again.",
     u"Il formato %1 non è valido. Aprire solo i file con formato LRC KaraOKe.\r\nRiprova."},
    {u"Format unsupported", u"Formato non supportato"},
    {u"File %1 doesn't exist.\r\nTry again!", u"Il file %1 non esiste.\r\nRiprova!"},
    {u"File not found", u"File non trovato"},
    {u"File %1 cannot be read.\r\n%2\r\nTry again!",
     u"Il file %1 non può essere letto.\r\n%2\r\nRiprova!"},
    {u"Open error", u"Errore di apertura"},
    {u"File %1 cannot be written.\r\n%2\r\nTry again!",
     u"Il file %1 non può essere scritto.\r\n%2\r\nRiprova!"},
    {u"Save error", u"Errore di salvataggio"},
    {u"The file LRC is not saved. You will save your work in a file?",
     u"Non è stato salvato nessun file LRC. Vuoi salvare il tuo lavoro in un file?"},
    {u"File not saved", u"File non salvato"},
    {u"Your work is saved in this file: %1", u"Il tuo lavoro è stato salvato in questo file: %1"},
    {u"Backup LRC file", u"Salvataggio file LRC"},
    {u"Your work could not be saved in any file.\r\n"
     u"Neither the chosen file nor a backup file could be written.",
     u"Non è stato possibile salvare il tuo lavoro in nessun file.\r\n"
     u"Né il file scelto né un file di salvataggio possono essere scritti."},
    {u"Work not saved", u"Lavoro non salvato"},
    {u"Thanks for usiyng Dravik© Songlade!", u"Grazie per aver scelto Dravik© Songlade!"},
    {u"Quit", u"Uscita"},
    {u"This is a non standard file or wrong format.\r\n"
     u"The advanced mode will be not avaiable.\r\n"
     u"Click on LRC AutoCheck for import any text format.",
     u"Questo file non è conforme al formato LRC KaraOKe o il formato non è LRC.\r\n"
     u"La modalità avanzata non sarà disponibile.\r\n"
     u"Clicca su LRC AutoCheck per importare qualsiasi formato di testo."},
    {u"This is a non standard file.\r\nPress the Enter Key at text bottom.",
     u"Questo file non è conforme al formato LRC KaraOKe.\r\n"
     u"Inserisci un ritorno a capo in fondo al testo."},
    {u"File non standard"},
    {u"Format %1 is invalid. Open only an MP3-WMA audio file format.\r\nTry again.",
     u"Il formato %1 non è valido. Aprire solo i file audio MP3-WMA.\r\nRiprova."},
    {u"Unsupported file", u"File non supportato"},
    {u"Cannot play %1: not an audio file that can be played",
     u"Impossibile riprodurre %1: non è un file audio riproducibile"},
    {u"Cannot play %1: the audio module %2 is missing or cannot be loaded",
     u"Impossibile riprodurre %1: il modulo audio %2 manca o non può essere caricato"},
    {u"Cannot play %1: the file does not exist", u"Impossibile riprodurre %1: il file non esiste"},
    {u"Cannot play %1: %2", u"Impossibile riprodurre %1: %2"},
    {u"Songlade"},
    {u"File %1 doesn't exist.\r\nIt should hold the lyrics of %2.\r\nTry again!",
     u"Il file %1 non esiste.\r\nDovrebbe contenere il testo di %2.\r\nRiprova!"},
    {u"File %1 cannot be read: %2\r\nTry again!",
     u"Il file %1 non può essere letto: %2\r\nRiprova!"},
    {u"File not readable", u"File non leggibile"},
    {u"Welcome to Dravik© Songlade.\r\n"
     u"This is the first time that you start this program.\r\n"
     u"Now, will be reproduced an LRC example file with a MP3 audio file",
     u"Benvenuto in Dravik© Songlade.\r\n"
     u"È la prima volta che avvii questo programma.\r\n"
     u"Ora verrà riprodotto un file LRC di esempio con un file audio MP3"},
    {u"Welcome to Songlade", u"Benvenuto in Songlade"},
    {u"&Restore", u"&Ripristina finestra"},
    {u"M&inimize", u"R&iduci"},
    {u"All files are transfered to Pen Drive %1",
     u"Tutti i file sono stati trasferiti sulla Pen Drive %1"},
    {u"All files are transfered to Pen Drive %1\r\nOn the Pen Drive as: %2",
     u"Tutti i file sono stati trasferiti sulla Pen Drive %1\r\nSulla Pen Drive come: %2"},
    {u"Operation complete", u"Operazione completata"},
    {u"Drive Not Ready - Connect\\Empty your Pen Drive and try again\r\nError details: %1",
     u"Unità non pronta - Connetti\\Svuota la tua Pen Drive e riprova\r\nDettagli errore: %1"},
    {u"Error", u"Errore"},
    {u"Nothing file was found.", u"Nessun file trovato."},
    {u"Operation aborted", u"Operation annullata"},
    {u"The song's file %1 cannot be read: it was not transferred to the Pen Drive.\r\n"
     u"Error details: %2",
     u"Il file del brano %1 non si può leggere: non è stato trasferito sulla Pen Drive.\r\n"
     u"Dettagli errore: %2"},
    {u"The Pen Drive does not accept the file name %1\r\nError details: %2",
     u"La Pen Drive non accetta il nome di file %1\r\nDettagli errore: %2"},
    {u"The file %1 is too large for the file system of this Pen Drive (FAT holds files smaller "
     u"than 4 GB). Nothing was copied.",
     u"Il file %1 è troppo grande per il file system di questa Pen Drive (FAT contiene file più "
     u"piccoli di 4 GB). Non è stato copiato nulla."},
    {u"The Pen Drive already holds a different audio file named %1, perhaps of another song. "
     u"Replace it?",
     u"La Pen Drive contiene già un file audio diverso di nome %1, forse di un altro brano. "
     u"Sostituirlo?"},
    {u"Replace file", u"Sostituisci file"},
    {u"Nothing was copied: %1 on the Pen Drive was left as it was.",
     u"Non è stato copiato nulla: %1 sulla Pen Drive è rimasto com'era."},
    {u"Operation aborted", u"Operazione annullata"},
    {u"No pen drive connected", u"Nessuna pen drive collegata"},
    {u"%1 of %2 MB", u"%1 di %2 MB"},
    {u"Tag not read, left as text: %1", u"Tag non letto, lasciato come testo: %1"},
};
// This checks only the count. MessageTextCount is TagNotRead's value plus one, 49 + 1 = 50, and
// the array must hold 50 rows, so adding an enumerator without a row, or a row without an
// enumerator, stops the build. The order is not checked: a row put in the wrong place keeps the
// count right but moves every text after it onto the next enumerator. TagNotRead must stay the
// last enumerator for the count to hold.
static_assert(std::size(Messages) == MessageTextCount, "one row for every MessageText");

} // namespace

// Returns a reference into the static array, so it stays valid for the program's whole run, and
// the texts it points to are string literals. No blank is filled here. Example: OpenErrorTitle has
// the value 5 and gets the sixth row, "Open error" and "Errore di apertura".
const BilingualText& messageRow(MessageText text)
{
    // The enumerator's value is used as the row's index with no range check. Only a value that is
    // one of MessageText's enumerators may be passed, and the static_assert above keeps every
    // enumerator inside the array.
    return Messages[static_cast<std::size_t>(text)];
}

} // namespace localisation
