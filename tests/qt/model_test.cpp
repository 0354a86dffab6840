// Items from a QAbstractItemModel: roles, the model's changes as they happen (the choice, Value,
// the signals and what is repainted), and the members a model decides.
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <functional>
#include <set>

#include "../support/model_changes.h"
#include "support.h"

namespace quorvel::qttest {
namespace {

// Every model a test uses is checked by Qt's own tester as it changes.
template <class M> struct Checked {
    M model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

QString shown(const QuorvelWidget* g) {
    QStringList out;
    for (int i = 0; i < g->control().Label1().Count(); ++i)
        out << (g->itemVisible(i) ? QString::fromStdString(g->control().Label1()[i].Caption())
                                  : QStringLiteral("-"));
    return out.join(QLatin1Char(','));
}

// The signals a model change brings, as lines.
struct Signals {
    std::vector<std::string> lines;
    explicit Signals(QuorvelWidget* g) {
        QObject::connect(g, &QuorvelWidget::valueChanged,
                         [this](int v) { lines.push_back("value " + std::to_string(v)); });
        QObject::connect(g, &QuorvelWidget::currentValueChanged, [this](const QVariant& v) {
            lines.push_back("currentValue " +
                            (v.isValid() ? v.toString().toStdString() : std::string("none")));
        });
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// The shared table of model changes (A B C D in one column, C chosen): the choice, Value, the
// signals, and which items were painted again and which not.
class ModelChanges : public ::testing::TestWithParam<testsupport::ModelChange> {};

TEST_P(ModelChanges, TheChoiceFollowsItsRowAndOnlyChangedItemsRepaint) {
    const testsupport::ModelChange& c = GetParam();
    Window w;
    QuorvelWidget* g = w.group;
    g->resize(220, 200);
    // The frame held to the grid: in a larger one the rows would spread, and a row more or
    // less would move them all.
    g->setAutoAlign(true);
    Checked<QStringListModel> list;
    list.model.setStringList({"A", "B", "C", "D"});
    Checked<QSortFilterProxyModel> proxy;
    proxy.model.setSourceModel(&list.model);
    g->setModel(c.proxy ? static_cast<QAbstractItemModel*>(&proxy.model) : &list.model);
    g->setValue(3);
    ASSERT_EQ(g->currentValue(), QVariant("C"));
    QCoreApplication::processEvents();
    std::vector<QRectF> before, captionsBefore;
    for (int i = 0; i < 6; ++i) {
        before.push_back(g->captionRect(i) | g->glyphRect(i));
        captionsBefore.push_back(g->captionRect(i));
    }
    Signals sig(g);
    PaintSpy spy(g);

    c.change(list.model, proxy.model);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(g).toStdString(), c.captions);
    EXPECT_EQ(g->value(), c.value);
    EXPECT_EQ(sig.take(), c.signalLines);
    QRegion painted;
    for (const QRegion& r : spy.regions)
        painted |= r;
    auto area = [&](int i) {
        const QRectF now = g->captionRect(i) | g->glyphRect(i);
        return (now.isEmpty() ? before[static_cast<size_t>(i)] : now).toAlignedRect();
    };
    // Every change named changes the item's caption.
    for (int i : c.repainted) {
        const QRectF now = g->captionRect(i);
        const QRect caption =
            (now.isEmpty() ? captionsBefore[static_cast<size_t>(i)] : now).toAlignedRect();
        // (What the frame shrank away from lies outside the widget.)
        EXPECT_TRUE((QRegion(caption.adjusted(1, 1, -1, -1) & g->rect()) - painted).isEmpty())
            << "item " << i << " not repainted";
    }
    // At a fractional scale a frame whose edge moves is repainted whole (its lines would
    // otherwise fall a device pixel off): only at whole scales are the other items left alone.
    const qreal dpr = g->devicePixelRatioF();
    if (dpr == std::floor(dpr)) {
        for (int i : c.untouched) {
            EXPECT_FALSE(painted.intersects(area(i).adjusted(2, 2, -2, -2)))
                << "item " << i << " repainted";
        }
    }
    EXPECT_TRUE(shownOnScreen(g) == g->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Table, ModelChanges, ::testing::ValuesIn(testsupport::modelChanges()),
                         [](const auto& info) { return testsupport::modelChangeName(info.param); });

TEST(ModelItems, RolesGiveTheItems) {
    Window w;
    QuorvelWidget* g = w.group;
    Checked<QStandardItemModel> m;
    m.model.setItemRoleNames({{Qt::DisplayRole, "display"},
                              {Qt::ToolTipRole, "toolTip"},
                              {Qt::WhatsThisRole, "whatsThis"},
                              {Qt::DecorationRole, "decoration"},
                              {Qt::UserRole, "code"},
                              {Qt::UserRole + 1, "label"},
                              {Qt::UserRole + 2, "shown"}});
    const char* names[][2] = {{"Small", "S"}, {"Medium", "M"}, {"Large", "L"}};
    for (auto [text, code] : names) {
        auto* item = new QStandardItem(QString::fromLatin1(text));
        item->setData(QString::fromLatin1(code), Qt::UserRole);
        item->setData(QStringLiteral("[%1]").arg(QLatin1String(text)), Qt::UserRole + 1);
        m.model.appendRow(item);
    }
    QPixmap red(16, 16);
    red.fill(Qt::red);
    m.model.item(0)->setIcon(QIcon(red));
    m.model.item(1)->setToolTip(QStringLiteral("the usual"));
    m.model.item(1)->setWhatsThis(QStringLiteral("Neither small nor large."));
    m.model.item(2)->setEnabled(false);

    g->setValueRole(QStringLiteral("code"));
    g->setModel(&m.model);
    EXPECT_EQ(g->captions(), QStringList({"Small", "Medium", "Large"}));
    EXPECT_EQ(g->rows(), 3);
    EXPECT_FALSE(g->itemIcon(0).isNull());
    EXPECT_EQ(g->itemToolTip(1), QStringLiteral("the usual"));
    EXPECT_EQ(g->itemWhatsThis(1), QStringLiteral("Neither small nor large."));
    EXPECT_FALSE(g->itemEnabled(2));
    EXPECT_EQ(g->currentValue(), QVariant());
    EXPECT_EQ(g->indexOfValue(QStringLiteral("M")), 1);
    EXPECT_EQ(g->indexOfValue(QStringLiteral("X")), -1);
    g->setCheckedIndex(g->indexOfValue(QStringLiteral("L")));
    EXPECT_EQ(g->currentValue(), QVariant("L"));
    EXPECT_EQ(g->modelIndex(2), m.model.index(2, 0));

    // The text by another role's name; a role the model lacks reads nothing.
    g->setTextRole(QStringLiteral("label"));
    EXPECT_EQ(g->captions(), QStringList({"[Small]", "[Medium]", "[Large]"}));
    g->setTextRole(QStringLiteral("nothing"));
    EXPECT_EQ(g->captions(), QStringList({"", "", ""}));
    g->setTextRole({});

    // Shown by a role: false hides the item, no data shows it.
    g->setShownRole(QStringLiteral("shown"));
    m.model.item(0)->setData(false, Qt::UserRole + 2);
    EXPECT_FALSE(g->itemVisible(0));
    EXPECT_TRUE(g->itemVisible(1));

    // Flags, tips and icons follow the model's changes.
    QSignalSpy itemSignals(g, &QuorvelWidget::itemChanged);
    m.model.item(2)->setEnabled(true);
    EXPECT_TRUE(g->itemEnabled(2));
    m.model.item(0)->setIcon(QIcon());
    EXPECT_TRUE(g->itemIcon(0).isNull());
    m.model.item(1)->setToolTip(QString());
    EXPECT_EQ(g->itemToolTip(1), QString());
    EXPECT_EQ(g->currentValue(), QVariant("L"));
}

TEST(ModelItems, TheChildrenOfTheRootIndexInTheModelColumn) {
    Window w;
    QuorvelWidget* g = w.group;
    Checked<QStandardItemModel> m;
    auto* sizes = new QStandardItem(QStringLiteral("sizes"));
    for (const char* s : {"S", "M", "L"})
        sizes->appendRow({new QStandardItem(QString::fromLatin1(s)),
                          new QStandardItem(QStringLiteral("size ") + QLatin1String(s))});
    m.model.appendRow(sizes);
    m.model.appendRow(new QStandardItem(QStringLiteral("colours")));

    g->setModel(&m.model, 1);
    EXPECT_EQ(g->modelColumn(), 1);
    EXPECT_EQ(g->captions(), QStringList({""})) << "the top level has one column";
    g->setRootIndex(sizes->index());
    EXPECT_EQ(g->captions(), QStringList({"size S", "size M", "size L"}));
    g->setModelColumn(0);
    EXPECT_EQ(g->captions(), QStringList({"S", "M", "L"}));
    g->setValue(2);
    // Rows added elsewhere change nothing; under the root they do.
    m.model.item(1)->appendRow(new QStandardItem(QStringLiteral("red")));
    EXPECT_EQ(g->captions(), QStringList({"S", "M", "L"}));
    sizes->insertRow(0, new QStandardItem(QStringLiteral("XS")));
    EXPECT_EQ(g->captions(), QStringList({"XS", "S", "M", "L"}));
    EXPECT_EQ(g->value(), 3);
    // The root removed: the items are the top level's, as a view shows.
    m.model.removeRow(0);
    EXPECT_EQ(g->rootIndex(), QModelIndex());
    EXPECT_EQ(g->captions(), QStringList({"colours"}));
    EXPECT_EQ(g->value(), 0);
    // An index of another model is refused.
    QStandardItemModel other(1, 1);
    QSignalSpy errors(g, &QuorvelWidget::error);
    g->setRootIndex(other.index(0, 0));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][0].toInt(), 5);
}

TEST(ModelItems, MembersTheModelDecidesAreRefusedAndDetachingKeepsTheItems) {
    Window w;
    QuorvelWidget* g = w.group;
    g->setCols(2);
    auto list = std::make_unique<Checked<QStringListModel>>();
    list->model.setStringList({"A", "B", "C"});
    g->setModel(&list->model);
    EXPECT_EQ(g->captionNames(), QStringLiteral("A;B;C;;"));
    EXPECT_EQ(g->rows(), 2);

    QSignalSpy errors(g, &QuorvelWidget::error);
    g->setCaptionNames(QStringLiteral("X;"));
    g->setCaptions({"X"});
    g->setRows(5);
    g->captionsEdit();
    g->setItemEnabled(0, false);
    g->setItemToolTip(0, QStringLiteral("t"));
    g->setItemIcon(0, QIcon(QPixmap(4, 4)));
    EXPECT_EQ(g->setControlProperty(QStringLiteral("CaptionNames"), QStringLiteral("X;")), 383);
    QStringList where;
    for (const QList<QVariant>& e : errors) {
        EXPECT_EQ(e[0].toInt(), 383);
        where << e[1].toString();
    }
    EXPECT_EQ(where, QStringList({"setCaptionNames", "setCaptions", "setRows", "captionsEdit",
                                  "setItemEnabled", "setItemToolTip", "setItemIcon"}));
    EXPECT_EQ(g->captionNames(), QStringLiteral("A;B;C;;"));
    EXPECT_EQ(g->rows(), 2);
    EXPECT_TRUE(g->itemEnabled(0));

    // Cols stays the program's; Rows follows.
    g->setCols(3);
    EXPECT_EQ(g->rows(), 1);
    EXPECT_EQ(shown(g), QStringLiteral("A,B,C"));

    // The model destroyed: the items stay, the control's own.
    g->setValue(2);
    QSignalSpy modelChanged(g, &QuorvelWidget::modelChanged);
    list.reset();
    EXPECT_EQ(modelChanged.size(), 1);
    EXPECT_EQ(g->model(), nullptr);
    EXPECT_EQ(g->captions(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(g->value(), 2);
    errors.clear();
    g->setCaptions({"X", "Y", "Z"});
    EXPECT_EQ(errors.size(), 0);
    EXPECT_EQ(shown(g), QStringLiteral("X,Y,Z"));
}

TEST(ModelItems, ALargerModelShowsTheFirstTenThousand) {
    Window w;
    QuorvelWidget* g = w.group;
    g->setCols(100);
    QStringList rows;
    for (int i = 0; i < 10005; ++i)
        rows << QString::number(i);
    Checked<QStringListModel> list;
    list.model.setStringList(rows);
    g->setModel(&list.model);
    EXPECT_TRUE(g->isModelTruncated());
    EXPECT_EQ(g->rows(), 100);
    EXPECT_EQ(g->captions().size(), 10000);
    EXPECT_EQ(g->captions().back(), QStringLiteral("9999"));
    list.model.removeRows(0, 5);
    EXPECT_FALSE(g->isModelTruncated());
    EXPECT_EQ(g->captions().front(), QStringLiteral("5"));
}

} // namespace
} // namespace quorvel::qttest
