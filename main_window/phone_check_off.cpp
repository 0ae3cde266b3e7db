/*
 * Lets a phone check off Your List through a page that the shared phone server offers. The
 * section's requests lead to start(), stop() and newAddress(); start() gives the server callbacks
 * for the page, the list state and posted checks. Posted checks pass through the queue m_waiting,
 * and applyWaiting() writes them to the list's check marks and answers each one. Changes to the
 * list or its checks only mark the cached state stale, and listState() rebuilds it on the next
 * request. m_address belongs to the list named by m_listPath, so the two have to change together,
 * as tieChanged() does.
 */
#include "main_window/phone_check_off.h"

#include "core/check_marks.h"
#include "main_window/main_window_text.h"
#include "windows/phone_page.h"
#include "windows/phone_section.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QStatusBar>

namespace tallyvan {

namespace {
// A command's pump is over in a moment; a check waiting for it is tried again this soon.
constexpr int kRetryMs = 50;
} // namespace

PhoneCheckOff::PhoneCheckOff(MainContext& ctx, std::function<bool()> busy, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_busy(std::move(busy)),
      m_listPath(ctx.state.yourListDocument.file().path) {
    // Single shot, because applyWaiting() starts the timer again itself while it still may not
    // run; with nothing held back, no timer ticks.
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &PhoneCheckOff::applyWaiting);
    connect(&m_ctx.state.yourListDocument, &ListDocument::fileTieChanged, this,
            &PhoneCheckOff::tieChanged);
    // Setting a flag keeps bursts cheap: 30 changed rows set it 30 times but cost one rebuild, at
    // the next listState().
    const auto stale = [this] { m_sent.stale = true; };
    const YourList& list = m_ctx.state.yourList;
    connect(&list, &QAbstractItemModel::rowsInserted, this, stale);
    connect(&list, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(&list, &QAbstractItemModel::rowsMoved, this, stale);
    connect(&list, &QAbstractItemModel::dataChanged, this, stale);
    connect(&list, &QAbstractItemModel::modelReset, this, stale);
    connect(&list, &QAbstractItemModel::layoutChanged, this, stale);
    connect(&m_ctx.state.yourListChecks, &CheckMarks::changed, this, stale);
    connect(&m_ctx.state.yourListChecks, &CheckMarks::checkChanged, this, stale);
    if (m_ctx.ui.statusBar) {
        m_mark = new QLabel(MainWindowText::tr("Phone check-off on"), m_ctx.ui.statusBar);
        m_mark->setObjectName(QStringLiteral("phoneCheckOffMark"));
        m_mark->setToolTip(MainWindowText::tr("Your List can be checked off on a phone on this "
                                              "network (Tools > Check off)."));
        m_ctx.ui.statusBar->addPermanentWidget(m_mark);
        m_mark->hide();
    }
}

// The server is not owned here and its handlers capture this, so it has to be stopped before the
// object goes.
PhoneCheckOff::~PhoneCheckOff() {
    stop();
}

void PhoneCheckOff::attach(PhoneSection* section) {
    m_section = section;
    connect(section, &PhoneSection::startRequested, this, &PhoneCheckOff::start);
    connect(section, &PhoneSection::stopRequested, this, &PhoneCheckOff::stop);
    connect(section, &PhoneSection::newAddressRequested, this, &PhoneCheckOff::newAddress);
    if (!m_ctx.services.phone) {
        section->hide();
        return;
    }
    // The page may already be on when a section is attached, so the section is given the present
    // state rather than a fixed one.
    if (m_on)
        section->showOn(m_url);
    else
        showOff();
}

// Asked afresh on every call, as network interfaces come and go; an index into an earlier result
// may no longer fit a later one.
QList<PhoneAddressChoice> PhoneCheckOff::choices() const {
    PhoneServer* server = m_ctx.services.phone;
    return server ? phoneAddressChoices(server->interfaces(), server->allowance())
                  : QList<PhoneAddressChoice>();
}

void PhoneCheckOff::showOff() {
    if (!m_section)
        return;
    // The words keep the order of choices(), since start() takes a position in that list.
    QStringList words;
    for (const PhoneAddressChoice& choice : choices())
        //: An address the phone page may be offered on; %1 the address, %2 the network device.
        words.append(MainWindowText::tr("%1 (%2)").arg(choice.address.text, choice.interfaceName));
    m_section->showOff(words);
}

// Looks in memory first, then in the list's address file, and makes a new token last. Afterwards
// m_address is set in every case, which start() relies on. Port 0 means that no port has been
// settled yet.
PhoneAddress PhoneCheckOff::addressOfList() {
    if (m_address)
        return *m_address;
    const QString folder = QDir(m_ctx.state.dataDir).filePath(QStringLiteral("Checks"));
    if (!m_listPath.isEmpty()) {
        if (std::optional<PhoneAddress> kept =
                readPhoneAddressFile(phoneAddressFilePath(folder, m_listPath), m_listPath)) {
            m_address = kept;
            return *kept;
        }
    }
    // An untitled list has an address for the run only.
    m_address = PhoneAddress{m_listPath, 0, newAccessToken()};
    return *m_address;
}

void PhoneCheckOff::keepAddress() {
    if (!m_address || m_listPath.isEmpty())
        return;
    const QString folder = QDir(m_ctx.state.dataDir).filePath(QStringLiteral("Checks"));
    // Not kept: the next start offers a new address, which costs a scan, never a check.
    static_cast<void>(writePhoneAddressFile(phoneAddressFilePath(folder, m_listPath), *m_address));
}

void PhoneCheckOff::start(int choice) {
    PhoneServer* server = m_ctx.services.phone;
    if (!server)
        return;
    const QList<PhoneAddressChoice> found = choices();
    if (found.isEmpty()) {
        if (m_section)
            m_section->showFailure(MainWindowText::tr(
                "This computer has no address on a home network (a private address of the "
                "network it reaches the internet through), so the phone page was not started."));
        return;
    }
    // The choice may come from a longer, older list: with two addresses found, 5 becomes 1 and -1
    // becomes 0. The empty case has to be gone by here, as the upper bound would be -1.
    const PhoneAddressChoice& chosen = found.at(std::clamp(choice, 0, int(found.size()) - 1));
    PhoneAddress address = addressOfList();
    PhoneServer::Handlers handlers;
    // The language is set for the run, so the page is built once per start.
    handlers.page = [page = buildPhonePage()] { return page; };
    handlers.state = [this] { return listState(); };
    handlers.checks = [this](const QByteArray& body, PhoneServer::Reply reply) {
        checksPosted(body, std::move(reply));
    };
    QString error;
    // The kept port is tried first, so that the URL stays the same from one start to the next.
    std::optional<quint16> port =
        server->start(chosen.address.text, address.port, address.token, handlers, &error);
    if (!port && address.port != 0) {
        // The list's port is taken by another program: the page moves, the token stays.
        port = server->start(chosen.address.text, 0, address.token, handlers, &error);
    }
    if (!port) {
        if (m_section)
            m_section->showFailure(
                MainWindowText::tr("The phone page could not be started: %1").arg(error));
        return;
    }
    // A new address has port 0 and so takes the port the server got; a kept one differs here only
    // after the second try.
    if (*port != address.port) {
        m_address->port = *port;
        keepAddress();
    } else if (!m_listPath.isEmpty()) {
        // Written even though the port is unchanged, which gives an earlier failed write another
        // try.
        keepAddress();
    }
    m_host = chosen.address.text;
    m_url = phonePageUrl(m_host, *port, m_address->token);
    m_on = true;
    if (m_section)
        m_section->showOn(m_url);
    if (m_mark)
        m_mark->show();
    emit onChanged(true);
}

// The server stops first, so that no further checks arrive while the queue is emptied. If a
// command is running, the retry timer applies them later. Stopping while off still resets the
// display but emits no onChanged.
void PhoneCheckOff::stop() {
    if (PhoneServer* server = m_ctx.services.phone)
        server->stop();
    // Checks still waiting for a command to end are applied: they were taken.
    applyWaiting();
    const bool was = m_on;
    m_on = false;
    m_url.clear();
    if (m_mark)
        m_mark->hide();
    showOff();
    if (was)
        emit onChanged(false);
}

// While the page is off, the new address is stored with port 0 and the next start() finds a port.
// While it is on, start() stores it once the port is known.
void PhoneCheckOff::newAddress() {
    m_address = PhoneAddress{m_listPath, 0, newAccessToken()};
    if (!m_on) {
        keepAddress();
        return;
    }
    // Listening at the new port before the old one is let go would need two servers; the
    // choice of address stays the one in use.
    const QString host = m_host;
    stop();
    const QList<PhoneAddressChoice> found = choices();
    // If the address in use has gone, the first one found is taken; tieChanged() leaves the page
    // off in that case.
    int index = 0;
    for (int i = 0; i < found.size(); ++i) {
        if (found.at(i).address.text == host)
            index = i;
    }
    start(index);
}

void PhoneCheckOff::tieChanged() {
    const QString path = m_ctx.state.yourListDocument.file().path;
    // A signal that leaves the path as it was must not restart the page or drop the address.
    if (path == m_listPath)
        return;
    // A list saved for the first time takes the address it had while untitled along.
    const bool firstSave = m_listPath.isEmpty() && m_address;
    m_listPath = path;
    if (firstSave) {
        m_address->listPath = path;
        keepAddress();
        return;
    }
    // Forgetting the address makes addressOfList() look up the one kept for the new path. Going
    // from one file to another thus restarts a running page under the other list's address.
    m_address.reset();
    if (!m_on)
        return;
    const QString host = m_host;
    stop();
    const QList<PhoneAddressChoice> found = choices();
    for (int i = 0; i < found.size(); ++i) {
        if (found.at(i).address.text == host) {
            start(i);
            return;
        }
    }
}

QByteArray PhoneCheckOff::listState() {
    MainWindowState& state = m_ctx.state;
    // Title and shop order have no connection to the stale flag, so they are compared by value on
    // each request.
    if (!m_sent.stale && m_sent.title == state.yourListDocument.title() &&
        m_sent.shopOrder == state.shopOrder)
        return m_sent.json;
    QList<bool> checked(state.yourList.count());
    for (int row = 0; row < checked.size(); ++row)
        checked[row] = state.yourListChecks.isChecked(row);
    m_sent.title = state.yourListDocument.title();
    m_sent.shopOrder = state.shopOrder;
    m_sent.json = listStateJson(m_sent.title, state.yourList.entries(), checked, m_sent.shopOrder);
    m_sent.stale = false;
    return m_sent.json;
}

void PhoneCheckOff::checksPosted(const QByteArray& body, PhoneServer::Reply reply) {
    // Even a check that could be applied at once goes through the queue, so messages are applied
    // in the order they came.
    m_waiting.append({body, std::move(reply)});
    applyWaiting();
}

void PhoneCheckOff::applyWaiting() {
    // Never inside a command's event chain, nor under a modal window of the program's.
    if ((m_busy && m_busy()) || QApplication::activeModalWidget()) {
        m_retry.start();
        return;
    }
    while (!m_waiting.isEmpty()) {
        // Taken off the queue before it is applied, so a nested call cannot apply the same message
        // twice.
        Waiting waiting = m_waiting.takeFirst();
        waiting.reply(apply(waiting.body));
    }
}

// Returns the HTTP status for the reply: 400 for a message that cannot be parsed, with nothing
// changed, and 204 otherwise.
int PhoneCheckOff::apply(const QByteArray& body) {
    MainWindowState& state = m_ctx.state;
    const std::optional<QList<CheckChange>> changes =
        parseCheckMessage(body, state.yourList.entries());
    if (!changes)
        return 400;
    // Changes name entries, not rows, so each row is looked up in the list as it is now. An entry
    // no longer found is skipped, and the answer is still 204.
    for (const CheckChange& change : *changes) {
        if (const std::optional<int> row = rowOf(state.yourList.entries(), change.entry))
            state.yourListChecks.setChecked(*row, change.checked);
    }
    return 204;
}

} // namespace tallyvan
