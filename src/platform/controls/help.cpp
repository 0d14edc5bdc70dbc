/*
 * Sets wrapped tooltips on named controls and gives a window a help page opened by the help
 * shortcut. The page is read, chosen by language and merged with its includes once, when help is
 * installed; the triggered action then only shows the finished text. The dialog is built on the
 * first request and found again by its object name afterwards, so the window itself is the only
 * place that remembers it.
 */
#include "platform/controls/help.h"

#include "platform/application/texts.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <stdexcept>

namespace ui {

namespace {

const QString DialogName = QStringLiteral("HelpDialog");

QString readResource(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("no help page " + resource.toStdString());
    return QString::fromUtf8(file.readAll());
}

// The page in the interface's language: ":/help/en/Unit1Help.html" for English beside
// the German ":/help/Unit1Help.html"; the German page where a language has none.
QString pageInLanguage(const QString& resource) {
    if (i18n::language() == i18n::Language::German)
        return resource;
    const qsizetype slash = resource.lastIndexOf(QLatin1Char('/'));
    // In ":/help/Unit1Help.html" the last slash is at index 6: left(7) keeps ":/help/" and mid(6)
    // gives "/Unit1Help.html", so the language code lands between two slashes.
    const QString page = resource.left(slash + 1) +
                         QString::fromLatin1(i18n::languageCode(i18n::language())) +
                         resource.mid(slash);
    return QFile::exists(page) ? page : resource;
}

// The page with each "<!-- include RESOURCE -->" replaced by that resource's text, in
// the page's language.
QString withIncludes(QString page) {
    static const QRegularExpression include(QStringLiteral("<!--\\s*include\\s+(\\S+)\\s*-->"));
    // Each search starts again at the top of the changed page, so markers inside an included text
    // are replaced too. The loop ends only when no marker is left, so a resource must not include
    // itself, directly or through others.
    for (QRegularExpressionMatch found = include.match(page); found.hasMatch();
         found = include.match(page))
        page.replace(found.capturedStart(), found.capturedLength(),
                     readResource(pageInLanguage(found.captured(1))));
    return page;
}

QDialog* buildDialog(QWidget& window, const QString& page) {
    auto* dialog = new QDialog(&window);
    dialog->setObjectName(DialogName);
    dialog->setWindowTitle(ui::tr("Hilfe – %1").arg(window.windowTitle()));
    dialog->resize(620, 640);
    auto* text = new QTextBrowser(dialog);
    text->setObjectName(QStringLiteral("HelpText"));
    text->setOpenLinks(false);
    text->setHtml(page);
    auto* close = new QPushButton(ui::tr("S&chließen"), dialog);
    close->setObjectName(QStringLiteral("HelpClose"));
    // Closing only hides the dialog; it stays a child of the window and is shown again at the next
    // request.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::hide);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(close, 0, Qt::AlignRight);
    return dialog;
}

// A plain tooltip shows as one line; broken at blanks into lines of about
// `width` characters, it stays narrow beside the control it explains.
QString wrapped(const QString& text, qsizetype width) {
    QString lines;
    qsizetype lineLength = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 counts the joining blank: at width 60, a line of 55 takes a word of 4 (60) but not
        // one of 5 (61). A word longer than the width gets a line to itself, unbroken.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            lines += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += QLatin1Char(' ');
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
    }
    return lines;
}

} // namespace

void setToolTips(QWidget& window, std::span<const ToolTip> table) {
    for (const ToolTip& tip : table) {
        // Translated before wrapping, since the breaks depend on the length of the words shown.
        const QString text = wrapped(ui::tr(tip.text), 60);
        const QStringList names =
            QString::fromLatin1(tip.names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& name : names) {
            auto* control = window.findChild<QWidget*>(name);
            if (control == nullptr)
                throw std::logic_error("no control " + name.toStdString() + " for a tooltip");
            control->setToolTip(text);
        }
    }
}

void installHelp(QWidget& window, const QString& resource) {
    // A missing page shows at start, not on F1.
    const QString page = withIncludes(readResource(pageInLanguage(resource)));
    auto* help = new QAction(ui::tr("Hilfe"), &window);
    help->setObjectName(QStringLiteral("HelpAction"));
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    window.addAction(help);
    // The lambda keeps its own copy of the page but only a reference to the window; with the
    // window as context, the connection ends when the window is destroyed.
    QObject::connect(help, &QAction::triggered, &window, [&window, page] {
        QWidget* dialog = helpDialog(window);
        if (dialog == nullptr)
            dialog = buildDialog(window, page);
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    });
}

QWidget* helpDialog(const QWidget& window) {
    return window.findChild<QDialog*>(DialogName, Qt::FindDirectChildrenOnly);
}

} // namespace ui
