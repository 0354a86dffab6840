// The item's model: a number, an array, a ListModel or a QAbstractItemModel as the items, the
// roles, and the model's changes as they happen (the table the widget runs too).
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <optional>

#include "../support/model_changes.h"
#include "support.h"

namespace quorvel::quicktest {
namespace {

// Puts `inside` between the braces of a plain Item, so a test can place a ListModel or a function
// beside the control and not just the control itself. The function then belongs to the root
// object, where C++ can call it.
QByteArray scene(const QByteArray& inside) {
    return R"(
import QtQuick
import Quorvel
Item {
    id: root
    )" + inside +
           R"(
}
)";
}

// Reads the items back through the control's own getters, one entry per cell up to count(). A
// hidden cell gives "-", so cells the model leaves over show in the comparison: three items in a 2
// x 2 grid end with "-".
QStringList texts(const QuorvelItem* g) {
    QStringList out;
    for (int i = 0; i < g->count(); ++i)
        out << (g->itemVisible(i) ? g->itemText(i) : QStringLiteral("-"));
    return out;
}

TEST(QuickModel, EveryKindOfModelGivesTheItems) {
    struct Case {
        const char* name;
        QByteArray qml; // the control's properties
        QStringList texts;
        // Used twice: as the argument of indexOfValue, then as what currentValue must return once
        // valueIndex is chosen. With a valueRole it is that role's data, so the second object
        // gives 30 and not "Large".
        QVariant value; // looked up with indexOfValue
        int valueIndex; // where it is
    } cases[] = {
        {"a number", "model: 3", {"0", "1", "2"}, QVariant("2"), 2},
        {"an array of strings",
         R"(model: ["Small", "Medium", "Large"])",
         {"Small", "Medium", "Large"},
         QVariant("Medium"),
         1},
        {"an array of objects",
         R"(textRole: "name"; valueRole: "code"
            model: [{ name: "Small", code: 10 }, { name: "Large", code: 30 }])",
         {"Small", "Large"},
         QVariant(30),
         1},
        {"a ListModel",
         R"(textRole: "name"; valueRole: "code"
            model: ListModel {
                ListElement { name: "Red"; code: "r" }
                ListElement { name: "Green"; code: "g" }
                ListElement { name: "Blue"; code: "b" }
            })",
         {"Red", "Green", "Blue"},
         QVariant("b"),
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The newline after the height ends that binding; without it the case's first property
        // would run into the number and the QML would not parse.
        View v(scene("Quorvel { objectName: \"group\"; look: Quorvel.Classic; width: 300; "
                     "height: 120\n" +
                     c.qml + " }"));
        QuorvelItem* g = v.group();
        ASSERT_NE(g, nullptr);
        // A number or an array is a list model of the item's own: checked as every model is.
        // (QML's ListModel is not: the tester asks it for roles it does not have, which it
        // does not survive.)
        auto* own = g->findChild<QAbstractItemModel*>(QStringLiteral("quorvelValues"));
        // Optional because the ListModel case must go without a tester, and declared outside the
        // `if` so that it still watches while the choice is made below. Being declared after the
        // View, it is destroyed before the model it watches.
        std::optional<QAbstractItemModelTester> tester;
        if (!g->model().value<QAbstractItemModel*>()) {
            ASSERT_NE(own, nullptr);
            tester.emplace(own, QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        EXPECT_EQ(texts(g), c.texts);
        // No case sets currentIndex, so a model alone must choose nothing, and the value of no
        // choice is an invalid QVariant.
        EXPECT_EQ(g->currentIndex(), -1);
        EXPECT_FALSE(g->currentValue().isValid());
        // Looked up while nothing is chosen, so the answer cannot come from the current choice.
        EXPECT_EQ(g->indexOfValue(c.value), c.valueIndex);
        // Attached just before the choice, so the single signal expected below is the one
        // setCurrentIndex causes.
        QSignalSpy current(g, &QuorvelItem::currentValueChanged);
        g->setCurrentIndex(c.valueIndex);
        EXPECT_EQ(g->currentValue(), c.value);
        EXPECT_EQ(current.size(), 1);
    }
}

TEST(QuickModel, RolesOfObjectsGiveTheItemsState) {
    View v(scene(R"(
    Quorvel {
        objectName: "group"; look: Quorvel.Classic; width: 300; height: 120; cols: 2
        textRole: "name"; enabledRole: "inStock"; toolTipRole: "note"; iconRole: "picture"
        model: [{ name: "Small", inStock: true, note: "fits a child", picture: "qrc:/s.png" },
                { name: "Medium", inStock: false, note: "" },
                { name: "Large" }]
    })"));
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    QAbstractItemModelTester tester(
        g->findChild<QAbstractItemModel*>(QStringLiteral("quorvelValues")),
        QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The rows follow from the model and cols: 3 items in 2 columns need 2 rows, which makes 4
    // cells, the last of them hidden.
    EXPECT_EQ(g->rows(), 2);
    EXPECT_EQ(texts(g), QStringList({"Small", "Medium", "Large", "-"}));
    EXPECT_TRUE(g->itemEnabled(0));
    EXPECT_FALSE(g->itemEnabled(1));
    EXPECT_TRUE(g->itemEnabled(2)) << "no data: enabled";
    EXPECT_EQ(g->itemToolTip(0), QStringLiteral("fits a child"));
    EXPECT_EQ(g->itemIcon(0), QUrl(QStringLiteral("qrc:/s.png")));
    EXPECT_TRUE(g->itemIcon(2).isEmpty());
    // A new array is a new model: the choice goes.
    g->setCurrentIndex(2);
    // Written through the property system, as an assignment in QML would be. One item in 2 columns
    // leaves 1 row and one hidden cell.
    QQmlProperty(g, "model").write(QVariantList{QVariantMap{{"name", "One"}}});
    EXPECT_EQ(texts(g), QStringList({"One", "-"}));
    EXPECT_EQ(g->rows(), 1);
    EXPECT_EQ(g->currentIndex(), -1);
}

TEST(QuickModel, AListModelChangedFromQmlKeepsTheChoiceOnItsRow) {
    View v(scene(R"(
    ListModel {
        id: sizes
        ListElement { name: "S" }
        ListElement { name: "M" }
        ListElement { name: "L" }
    }
    function change(step) {
        if (step === "insert") sizes.insert(0, { name: "XS" })
        else if (step === "move") sizes.move(3, 0, 1)
        else if (step === "rename") sizes.setProperty(0, "name", "Large")
        else if (step === "remove") sizes.remove(0)
    }
    Quorvel {
        objectName: "group"; look: Quorvel.Classic; width: 300; height: 160
        textRole: "name"; model: sizes; currentIndex: 2
    })"));
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    // No QAbstractItemModelTester here: it asks QML's ListModel for roles it does not have,
    // which the ListModel does not survive.
    ASSERT_EQ(g->currentIndex(), 2);
    // The steps build on each other, so their order matters. The choice starts on "L" at 2; the
    // insert at 0 pushes it to 3, the move takes it to 0, the rename changes its text but not its
    // place, and the remove deletes the chosen row itself, which leaves -1.
    struct Step {
        const char* step;
        QStringList texts;
        int currentIndex;
    } steps[] = {
        {"insert", {"XS", "S", "M", "L"}, 3},
        {"move", {"L", "XS", "S", "M"}, 0},
        {"rename", {"Large", "XS", "S", "M"}, 0},
        {"remove", {"XS", "S", "M"}, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.step);
        // A QML function without typed parameters takes its arguments as QVariant. The call is
        // direct, on the same thread, so the model has changed when it returns, and the checks
        // expect the control to have followed without waiting for a frame.
        QMetaObject::invokeMethod(v.view.rootObject(), "change",
                                  Q_ARG(QVariant, QString::fromLatin1(s.step)));
        EXPECT_EQ(texts(g), s.texts);
        EXPECT_EQ(g->currentIndex(), s.currentIndex);
    }
}

// The shared table of model changes, on a C++ model given to the QML type.
class QuickModelChanges : public ::testing::TestWithParam<testsupport::ModelChange> {};

TEST_P(QuickModelChanges, TheChoiceFollowsItsRowThroughTheModelsChanges) {
    const testsupport::ModelChange& c = GetParam();
    View v(scene("Quorvel { objectName: \"group\"; look: Quorvel.Classic; width: 300; "
                 "height: 160 }"));
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    QStringListModel list({"A", "B", "C", "D"});
    QAbstractItemModelTester listTester(&list,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Neither sorted nor filtered yet, so it shows the rows in the list's order and row 2 is "C"
    // whichever model the control gets.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&list);
    QAbstractItemModelTester proxyTester(&proxy,
                                         QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The two pointer types have no common type for the conditional, hence both casts to QObject*.
    g->setModel(QVariant::fromValue<QObject*>(c.proxy ? static_cast<QObject*>(&proxy)
                                                      : static_cast<QObject*>(&list)));
    g->setCurrentIndex(2);
    ASSERT_EQ(g->currentValue(), QVariant("C"));
    // Both signals write to this one list, so the comparison covers their order and number as well
    // as their values. They are connected after the first choice, which therefore leaves no line.
    std::vector<std::string> lines;
    // The table counts items from 1, with 0 for no choice: index 2 is written as "value 3" and
    // index -1 as "value 0".
    QObject::connect(g, &QuorvelItem::currentIndexChanged,
                     [&] { lines.push_back("value " + std::to_string(g->currentIndex() + 1)); });
    QObject::connect(g, &QuorvelItem::currentValueChanged, [&] {
        const QVariant cv = g->currentValue();
        lines.push_back("currentValue " +
                        (cv.isValid() ? cv.toString().toStdString() : std::string("none")));
    });

    // The change gets both models, whichever one the control shows.
    c.change(list, proxy);
    EXPECT_EQ(texts(g).join(QLatin1Char(',')).toStdString(), c.captions);
    EXPECT_EQ(g->currentIndex() + 1, c.value);
    EXPECT_EQ(lines, c.signalLines);
    // The models are declared after the View and so are destroyed before it; the control has to
    // let go of them while they still exist.
    g->setModel(QVariant()); // before the models go
}

// The name function labels each case by its table entry; GoogleTest needs these names to be
// unique.
INSTANTIATE_TEST_SUITE_P(Table, QuickModelChanges, ::testing::ValuesIn(testsupport::modelChanges()),
                         [](const auto& info) { return testsupport::modelChangeName(info.param); });

TEST(QuickModel, MembersTheModelDecidesAreRefusedAndUndefinedKeepsTheItems) {
    View v(scene(R"(
    Quorvel {
        objectName: "group"; look: Quorvel.Classic; width: 300; height: 120
        model: ["A", "B"]
    })"));
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    QSignalSpy errors(g, &QuorvelItem::error);
    // While a model is set, each of these three calls must raise error 383 naming the method, and
    // leave the items as they were.
    g->setCaptions({"X", "Y"});
    g->setRows(4);
    g->setItemIcon(0, QUrl(QStringLiteral("qrc:/x.png")));
    QStringList where;
    for (const QList<QVariant>& e : errors) {
        EXPECT_EQ(e[0].toInt(), 383);
        where << e[1].toString();
    }
    for (const char* refused : {"setCaptions", "setRows", "setItemIcon"})
        EXPECT_TRUE(where.contains(QLatin1String(refused))) << refused;
    EXPECT_EQ(texts(g), QStringList({"A", "B"}));

    // Something that is no model is refused and changes nothing.
    errors.clear();
    // The control itself serves as the wrong object: a valid QObject, but no item model.
    QQmlProperty(g, "model").write(QVariant::fromValue<QObject*>(g));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][0].toInt(), 13);
    EXPECT_EQ(texts(g), QStringList({"A", "B"}));

    // An invalid QVariant is how QML's undefined arrives here. It takes the model away but leaves
    // its last items in place.
    QQmlProperty(g, "model").write(QVariant());
    EXPECT_FALSE(g->model().isValid());
    EXPECT_EQ(texts(g), QStringList({"A", "B"}));
    // The same call that was refused above now takes effect, which shows that the captions are the
    // control's own again.
    g->setCaptions({"X", "Y"});
    EXPECT_EQ(texts(g), QStringList({"X", "Y"}));
}

} // namespace
} // namespace quorvel::quicktest
