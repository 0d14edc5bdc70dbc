/*
 * Turns an errno value into a sentence in the interface's language. systemErrorText first asks
 * knownReason for a fixed sentence; where there is none, it builds a general one that carries the
 * number.
 */
#include "system_errors.h"

#include "translate.h"

#include <cerrno>

namespace rtl {

namespace {

// Null means that no sentence fits the number; test for it before making a std::string of the
// result, which must not be built from null. Codes that mean the same to the user share one
// sentence, as EACCES and EPERM do.
const char* knownReason(int errorNumber) {
    // Case values must differ: EWOULDBLOCK, which equals EAGAIN on Linux, could not get a case of
    // its own there.
    switch (errorNumber) {
    case ENOENT:
        return i18n::tr("Die Datei oder ein Ordner auf ihrem Pfad ist nicht vorhanden.");
    case EACCES:
    case EPERM:
        return i18n::tr("Der Zugriff ist nicht erlaubt: es fehlen die Rechte dafür.");
    case EROFS:
        return i18n::tr("Das Dateisystem ist schreibgeschützt.");
    case ENOSPC:
        return i18n::tr("Auf dem Datenträger ist kein Platz mehr frei.");
    // A POSIX name that standard C++ does not list, so the platform's errno header has to define
    // it.
    case EDQUOT:
        return i18n::tr("Der zugeteilte Speicherplatz auf dem Datenträger ist aufgebraucht.");
    case EFBIG:
        return i18n::tr("Die Datei wird zu groß für das Dateisystem.");
    case ELOOP:
        return i18n::tr("Der Pfad hat zu viele Ebenen symbolischer Verknüpfungen.");
    case ENAMETOOLONG:
        return i18n::tr("Der Name der Datei ist zu lang.");
    case ENOTDIR:
        return i18n::tr("Ein Teil des Pfads ist kein Ordner.");
    case EISDIR:
        return i18n::tr("Der Pfad nennt einen Ordner, keine Datei.");
    case EIO:
        return i18n::tr("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case EMFILE:
    case ENFILE:
        return i18n::tr("Es sind zu viele Dateien zugleich geöffnet.");
    case EBUSY:
    case ETXTBSY:
        return i18n::tr("Die Datei ist gerade in Gebrauch.");
    case ENXIO:
    case ENODEV:
        return i18n::tr("Das Gerät ist nicht vorhanden.");
    case EAGAIN:
        return i18n::tr("Die Datei ist gerade nicht bereit.");
    case ENOMEM:
        return i18n::tr("Es ist nicht genug Speicher frei.");
    case EEXIST:
        return i18n::tr("Die Datei ist schon vorhanden.");
    case EINVAL:
        return i18n::tr("Das Dateisystem nimmt diesen Namen oder Vorgang nicht an.");
    default:
        return nullptr;
    }
}

} // namespace

std::string systemErrorText(int errorNumber) {
    if (const char* reason = knownReason(errorNumber))
        return reason;
    // Reached for 0 too, since no error constant has that value.
    return i18n::format(i18n::tr("Das System meldet den Fehler Nummer %1."),
                        {i18n::number(errorNumber)});
}

} // namespace rtl
