// libFuzzer target for the "ShopOrder" state file and the order it gives the categories. The
// input is cut at the first 0x1E byte into "ShopOrder" and "CatY"; a file the input does not
// reach is missing. Besides crashes it checks that the order read survives a write and a read,
// that the categories in shop order are the categories, each once, and that arranging them and
// keeping the new order shows them as arranged without losing a name of the old order.
#include "core/category_groups.h"
#include "core/state_files.h"
#include "fuzz_files.h"

#include <QSet>

#include <algorithm>
#include <cstdint>

using namespace tallyvan;
using namespace tallyvan::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    targetName() = "fuzz_shop_order";
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype cut = input.indexOf('\x1e');
    clearWorkDir();
    QDir& dir = workDir();
    writeFile(dir.filePath(statefile::ShopOrder), cut < 0 ? input : input.left(cut));
    if (cut >= 0)
        writeFile(dir.filePath(statefile::CatY), input.mid(cut + 1));

    const StartupState state = readStartupState(StateDirectory(dir.path()));
    const QStringList& order = state.shopOrder;

    require(writeShopOrderFile(dir.path(), order), "cannot write the shop order back");
    QFile::remove(dir.filePath(statefile::CatY));
    const StartupState back = readStartupState(StateDirectory(dir.path()));
    require(back.shopOrder == order, "the shop order does not survive a write and a read");

    QStringList alphabetical = state.categories;
    alphabetical.sort();
    alphabetical.removeDuplicates();
    const QStringList shown = inShopOrder(alphabetical, order);
    QStringList sorted = shown;
    sorted.sort();
    require(sorted == alphabetical, "shop order lost, added or repeated a category");

    // The user moves the last category first: the new order shows them so, and every name of the
    // old order that is not a category of this list keeps its place for a later list.
    QStringList arranged = shown;
    if (arranged.size() > 1)
        arranged.move(arranged.size() - 1, 0);
    const QStringList kept = rearrangedShopOrder(arranged, order);
    require(inShopOrder(alphabetical, kept) == arranged, "an arranged order does not show so");
    const QSet<QString> categories(alphabetical.cbegin(), alphabetical.cend());
    for (const QString& name : order)
        require(categories.contains(name) || kept.contains(name),
                "arranging lost a name of the old order");
    return 0;
}
