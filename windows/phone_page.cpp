#include "windows/phone_page.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

// Outside any namespace, as Qt's resource registration must be.
static void initPhonePageResource() {
    Q_INIT_RESOURCE(phone_page);
}

namespace tallyvan {

namespace {

class PhonePageText {
    Q_DECLARE_TR_FUNCTIONS(PhonePageText)
};

// The text between the first `open` and the `close` after it.
QByteArray between(const QByteArray& html, const QByteArray& open, const QByteArray& close) {
    const qsizetype start = html.indexOf(open);
    if (start < 0)
        return {};
    const qsizetype from = start + open.size();
    const qsizetype end = html.indexOf(close, from);
    return end < 0 ? QByteArray() : html.mid(from, end - from);
}

QByteArray hashSource(const QByteArray& text) {
    return "'sha256-" + QCryptographicHash::hash(text, QCryptographicHash::Sha256).toBase64() + "'";
}

} // namespace

PhonePage buildPhonePage() {
    initPhonePageResource();
    QFile file(QStringLiteral(":/phone/page.html"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray html = file.readAll();

    const QJsonObject texts{
        {QStringLiteral("lang"), QLocale().bcp47Name()},
        {QStringLiteral("title"), PhonePageText::tr("Check off")},
        {QStringLiteral("loading"), PhonePageText::tr("Loading the list…")},
        //: %1 entries not yet checked of %2 in all.
        {QStringLiteral("left"), PhonePageText::tr("%1 of %2 left")},
        {QStringLiteral("empty"), PhonePageText::tr("Your List is empty.")},
        {QStringLiteral("unsentOne"), PhonePageText::tr("1 check not sent yet.")},
        //: %1 is a number above one.
        {QStringLiteral("unsentMany"), PhonePageText::tr("%1 checks not sent yet.")},
        {QStringLiteral("unreachable"),
         PhonePageText::tr("The computer cannot be reached; your checks are kept here.")},
        {QStringLiteral("keepOpen"), PhonePageText::tr("Keep this tab open until they are sent.")},
    };
    // A data block, never run; "<" written as an escape so no text can close the element.
    QByteArray data = QJsonDocument(texts).toJson(QJsonDocument::Compact);
    data.replace('<', "\\u003c");
    html.replace("@TEXTS@", data);

    const QByteArray style = between(html, "<style>", "</style>");
    const QByteArray script = between(html, "<script>", "</script>");
    PhonePage page;
    page.html = html;
    page.contentSecurityPolicy = "default-src 'none'; script-src " + hashSource(script) +
                                 "; style-src " + hashSource(style) +
                                 "; connect-src 'self'; img-src 'none'; base-uri 'none'; "
                                 "form-action 'none'; frame-ancestors 'none'";
    return page;
}

} // namespace tallyvan
