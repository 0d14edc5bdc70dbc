#include "platform/controls/ansi.h"

#include "runtime/codepage.h"

namespace ui {

std::string toAnsi(const QString& text) {
    return rtl::ansiOf(text.toStdU32String());
}

QString fromAnsi(const std::string& text) {
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i)
        result[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(rtl::codePointOf(text[i])));
    return result;
}

std::string toAnsiWithCrLf(const QString& plainText) {
    return rtl::ansiWithCrLf(plainText.toStdU32String());
}

std::string toUtf8WithCrLf(const QString& plainText) {
    return rtl::utf8WithCrLf(plainText.toStdString());
}

QString fromAnsiWithCrLf(const std::string& text) {
    QString result = fromAnsi(text);
    result.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return result;
}

} // namespace ui
