#include "qt/page/surface_widget.h"

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "host/bag.h"
#include "host/keys.h"
#include "qt/page/units.h"
#include "qtgui/qt_convert.h"
#include "qtgui/resources/pictures.h"
#include "qtgui/translate.h"

namespace quorvel::qt::page {

namespace ui = host::ui;
using host::Status;

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// A three-state box that a person toggles between empty and ticked; greyed is set by the page.
class TriStateBox final : public QCheckBox {
public:
    explicit TriStateBox(QWidget* parent) : QCheckBox(parent) { setTristate(true); }

protected:
    void nextCheckState() override {
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

Qt::CheckState toCheckState(int16_t v) {
    return v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}
int16_t fromCheckState(Qt::CheckState s) {
    return s == Qt::Checked ? 1 : s == Qt::PartiallyChecked ? 2 : 0;
}

// A picture as shown: the arrows point the other way when the page is mirrored, as the order
// of the columns does; other pictures stay as drawn.
QImage shownImage(host::Picture p, bool mirrored) {
    QImage image = resources::image(p);
    const bool arrow = p == host::Picture::ArrowNextRed || p == host::Picture::ArrowNextBlue ||
                       p == host::Picture::ArrowPrevRed || p == host::Picture::ArrowPrevBlue;
    return mirrored && arrow ? image.mirrored(true, false) : image;
}

QIcon buttonIcon(const ui::CommandButton& b, bool mirrored) {
    QIcon icon;
    const QImage normal = shownImage(b.PictureId(), mirrored);
    const QImage disabled = shownImage(b.DisabledPicture(), mirrored);
    if (!normal.isNull()) icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    // The disabled picture stands for itself rather than a greyed copy of the normal one.
    if (!disabled.isNull()) icon.addPixmap(QPixmap::fromImage(disabled), QIcon::Disabled);
    return icon;
}

QSize pictureSize(const ui::CommandButton& b) {
    QSize size = resources::image(b.PictureId()).size();
    return size.expandedTo(resources::image(b.DisabledPicture()).size());
}

// The label's font, made smaller where the caption would not fit its width: the faces here
// are wider than the classic dialog face that the page's label widths were made for.
void fitLabel(QLabel& label, QFont font) {
    const int room = label.width();
    for (int step = 0; step < 6 && room > 0; ++step) {
        if (QFontMetrics(font).horizontalAdvance(label.text()) <= room) break;
        font.setPointSizeF(font.pointSizeF() * 0.94);
    }
    label.setFont(font);
}

// What a picture shows, in words: the name of a button or image that shows only a picture.
QString spokenName(host::Picture p) {
    return qt::translate(host::pictureText(p));
}

// Whether `label` names `c` as a dialog's reader expects: on the same row, a text box or list
// right of the label, or a check box without a caption of its own left of it; `gap` is the
// space between them (twips).
bool labels(const ui::Control& label, const ui::Control& c, const QWidget* w, float& gap) {
    constexpr float kReach = 1440; // an inch
    const ui::Bounds& l = label.bounds();
    const ui::Bounds& b = c.bounds();
    const float middle = l.top + l.height / 2;
    if (c.Parent() != label.Parent() || middle < b.top || middle > b.top + b.height) return false;
    switch (c.kind()) {
    case ui::Kind::TextBox:
    case ui::Kind::ListView:
        gap = b.left - (l.left + l.width);
        break;
    case ui::Kind::CheckBox:
        if (!static_cast<const QCheckBox*>(w)->text().isEmpty()) return false;
        gap = l.left - (b.left + b.width);
        break;
    default:
        return false;
    }
    return gap >= 0 && gap <= kReach;
}

} // namespace

// ---- the in-place editor --------------------------------------------------------------------

// Hands a committed edit to the list view control instead of writing it into the widget's item:
// the control decides what the item then holds.
class EditDelegate final : public QStyledItemDelegate {
public:
    explicit EditDelegate(ListViewWidget& view) : QStyledItemDelegate(&view), view_(&view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* e = new QLineEdit(parent);
        e->setFrame(true);
        editor_ = e;
        return e;
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override {
        if (auto* e = qobject_cast<QLineEdit*>(editor)) view_->commit(e->text());
    }
    QWidget* editor() const { return editor_; }

private:
    ListViewWidget* view_;
    mutable QPointer<QWidget> editor_;
};

ListViewWidget::ListViewWidget(ui::ListView& list, SurfaceWidget& owner, QWidget* parent)
    : QTreeWidget(parent), list_(&list), owner_(&owner) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // editing starts when the control asks
    setItemDelegate(new EditDelegate(*this));
    setColumnCount(1);
}

QWidget* ListViewWidget::editor() const {
    auto* d = static_cast<EditDelegate*>(itemDelegate());
    QWidget* e = d->editor();
    return e != nullptr && e->isVisible() ? e : nullptr;
}

bool ListViewWidget::openEditor() {
    const int selected = list_->SelectedIndex();
    if (selected < 1 || selected > topLevelItemCount()) return false;
    if (editor() == nullptr) editItem(topLevelItem(selected - 1), 0);
    return editor() != nullptr;
}

void ListViewWidget::syncItems() {
    // The control tells of every item added or changed: the rows that exist keep their items and
    // are set only where their text changed; new rows come at the end in one insertion.
    syncing_ = true;
    const int n = list_->ItemCount();
    if (topLevelItemCount() > n) {
        clear();
        shown_.clear();
    }
    const int have = topLevelItemCount();
    for (int i = 1; i <= have; ++i) {
        const std::string text = list_->ItemText(i).value();
        std::string& shown = shown_[static_cast<size_t>(i - 1)];
        if (shown == text) continue;
        shown = text;
        topLevelItem(i - 1)->setText(0, qs(text));
    }
    if (have < n) {
        QList<QTreeWidgetItem*> items;
        items.reserve(n - have);
        for (int i = have + 1; i <= n; ++i) {
            const std::string text = list_->ItemText(i).value();
            auto* item = new QTreeWidgetItem(QStringList{qs(text)});
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            items.push_back(item);
            shown_.push_back(text);
        }
        addTopLevelItems(items);
    }
    syncing_ = false;
    syncSelection();
}

void ListViewWidget::syncHeaders() {
    const auto& headers = list_->ColumnHeaders();
    if (!headers.empty()) {
        QStringList labels;
        for (const auto& h : headers)
            labels << qt::translate(h.message);
        setColumnCount(static_cast<int>(headers.size()));
        setHeaderLabels(labels);
        for (int i = 0; i < static_cast<int>(headers.size()); ++i)
            setColumnWidth(i, toPixels(headers[i].width));
        // A list is named by its first header, as a reader sees it above the list.
        setAccessibleName(labels.front());
    }
    setHeaderHidden(list_->HideColumnHeaders());
}

void ListViewWidget::syncSelection() {
    syncing_ = true;
    const int selected = list_->SelectedIndex();
    if (selected >= 1 && selected <= topLevelItemCount()) {
        QTreeWidgetItem* item = topLevelItem(selected - 1);
        setCurrentItem(item);
        scrollToItem(item);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
    syncing_ = false;
}

void ListViewWidget::syncLabelEdit() {
    if (list_->LabelEditing()) {
        openEditor();
        return;
    }
    // The control ended or cancelled the edit itself: the editor closes without committing.
    if (QWidget* e = editor(); e != nullptr && !committing_)
        QTreeWidget::closeEditor(e, QAbstractItemDelegate::NoHint);
}

void ListViewWidget::commit(const QString& text) {
    committing_ = true;
    const Status st = list_->EndLabelEdit(text.toStdString());
    committing_ = false;
    owner_->report(st);
}

void ListViewWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Escape: the edit ends without a new text (this editor closes below, not from the
    // control's notification).
    if (hint == QAbstractItemDelegate::RevertModelCache && list_->LabelEditing()) {
        committing_ = true;
        list_->CancelLabelEdit();
        committing_ = false;
    }
    QTreeWidget::closeEditor(editor, hint);
    setFocus(Qt::OtherFocusReason);
}

void ListViewWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeWidget::currentChanged(current, previous);
    if (syncing_) return;
    // A click or the widget's own key handling chose another item.
    const int row = current.isValid() ? current.row() + 1 : 0;
    if (row != list_->SelectedIndex()) owner_->report(list_->SetSelectedIndex(row));
}

void ListViewWidget::keyPressEvent(QKeyEvent* e) {
    int16_t code = qt::virtualKey(*e);
    // Mirrored, the columns run from right to left: the arrow that points to the next column's
    // button is the one that shows it.
    if (isRightToLeft() && (code == host::vk::kLeft || code == host::vk::kRight))
        code = code == host::vk::kLeft ? host::vk::kRight : host::vk::kLeft;
    if (code == 0) {
        QTreeWidget::keyPressEvent(e);
        return;
    }
    // The page's handler and the list's own arrow handling (which the control performs).
    QPointer<ListViewWidget> self(this);
    owner_->report(list_->KeyDown(code, qt::shiftMask(e->modifiers())));
    if (self.isNull()) return;
    // The control moved the selection for the arrows itself. Enter and escape stay in the list:
    // they neither press the dialog's default button nor close it.
    using namespace host::vk;
    for (int16_t own : {kEnter, kEscape, kLeft, kUp, kRight, kDown})
        if (code == own) return;
    if (list_->LabelEditing()) return; // the editor has the focus now
    QTreeWidget::keyPressEvent(e);
}

// ---- the surface ----------------------------------------------------------------------------

SurfaceWidget::SurfaceWidget(ui::Surface& surface, float width, float height, QWidget* parent)
    : QWidget(parent), surface_(&surface) {
    setFixedSize(toPixels(width), toPixels(height));
    // Parents come before their children, so each child finds its parent's widget.
    const std::vector<ui::Control*> controls = surface.controls();
    for (ui::Control* c : controls)
        build(*c);
    surface.setObserver(this);
    updateTabOrder();
}

SurfaceWidget::~SurfaceWidget() {
    if (surface_->observer() == this) surface_->setObserver(nullptr);
}

QWidget* SurfaceWidget::widgetOf(const ui::Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second.data();
}

QWidget* SurfaceWidget::widget(std::string_view name, int index) const {
    const ui::Control* c = surface_->find(name, index);
    return c == nullptr ? nullptr : widgetOf(*c);
}

void SurfaceWidget::build(ui::Control& c) {
    QWidget* parent = this;
    if (c.Parent() != nullptr)
        if (QWidget* p = widgetOf(*c.Parent())) parent = p;

    QWidget* w = nullptr;
    switch (c.kind()) {
    case ui::Kind::Frame:
        w = new QGroupBox(parent);
        break;
    case ui::Kind::Label: {
        auto* l = new QLabel(parent);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        break;
    }
    case ui::Kind::TextBox: {
        auto* t = static_cast<ui::TextBox*>(&c);
        auto* e = new QLineEdit(parent);
        // Every change of the text, typed, pasted or undone, is the box's Change.
        connect(e, &QLineEdit::textChanged, this, [t](const QString& text) {
            const std::string s = text.toStdString();
            if (s != t->Text()) t->SetText(s);
        });
        w = e;
        break;
    }
    case ui::Kind::CheckBox: {
        auto* box = static_cast<ui::CheckBox*>(&c);
        auto* b = new TriStateBox(parent);
        connect(b, &QCheckBox::stateChanged, this, [this, box](int state) {
            const int16_t v = fromCheckState(static_cast<Qt::CheckState>(state));
            if (v != box->Value()) report(box->SetValue(v));
        });
        w = b;
        break;
    }
    case ui::Kind::CommandButton: {
        auto* button = static_cast<ui::CommandButton*>(&c);
        auto* b = new QPushButton(parent);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, button] { report(button->Click()); });
        w = b;
        break;
    }
    case ui::Kind::PictureBox:
        w = new QWidget(parent);
        break;
    case ui::Kind::Image: {
        auto* l = new QLabel(parent);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        break;
    }
    case ui::Kind::ListView:
        w = new ListViewWidget(static_cast<ui::ListView&>(c), *this, parent);
        break;
    }
    w->setObjectName(qs(c.Name()) +
                     (c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString()));
    if (c.TabIndex() == ui::kNoTabStop && c.kind() != ui::Kind::ListView &&
        c.kind() != ui::Kind::TextBox)
        w->setFocusPolicy(Qt::NoFocus);
    widgets_[&c] = w;
    syncAll(c);
}

void SurfaceWidget::syncAll(const ui::Control& c) {
    using A = ui::Aspect;
    for (A a : {A::Geometry, A::Enabled, A::Caption, A::Text, A::Value, A::Font, A::Picture,
                A::Headers, A::Items, A::Selection, A::Visible})
        sync(c, a);
}

void SurfaceWidget::sync(const ui::Control& c, ui::Aspect what) {
    QWidget* w = widgetOf(c);
    if (w == nullptr) return;
    using A = ui::Aspect;
    switch (what) {
    case A::Geometry:
        place(c, *w);
        if (c.kind() == ui::Kind::Label)
            fitLabel(*static_cast<QLabel*>(w),
                     qt::toQFont(static_cast<const ui::Label&>(c).FontValue()));
        return;
    case A::Visible:
        w->setVisible(c.Visible());
        return;
    case A::Enabled:
        w->setEnabled(c.Enabled());
        return;
    default:
        break;
    }

    switch (c.kind()) {
    case ui::Kind::Frame: {
        const auto& f = static_cast<const ui::GroupFrame&>(c);
        auto* g = static_cast<QGroupBox*>(w);
        if (what == A::Caption) g->setTitle(qt::translate(f.CaptionMessage()));
        if (what == A::Font) g->setFont(qt::toQFont(f.FontValue()));
        break;
    }
    case ui::Kind::Label: {
        const auto& l = static_cast<const ui::Label&>(c);
        auto* q = static_cast<QLabel*>(w);
        if (what == A::Caption) q->setText(qt::translate(l.CaptionMessage()));
        if (what == A::Caption || what == A::Font) fitLabel(*q, qt::toQFont(l.FontValue()));
        break;
    }
    case ui::Kind::TextBox: {
        const auto& t = static_cast<const ui::TextBox&>(c);
        auto* e = static_cast<QLineEdit*>(w);
        if (what == A::Text && e->text().toStdString() != t.Text()) e->setText(qs(t.Text()));
        break;
    }
    case ui::Kind::CheckBox: {
        const auto& b = static_cast<const ui::CheckBox&>(c);
        auto* q = static_cast<QCheckBox*>(w);
        if (what == A::Value && fromCheckState(q->checkState()) != b.Value())
            q->setCheckState(toCheckState(b.Value()));
        break;
    }
    case ui::Kind::CommandButton: {
        const auto& b = static_cast<const ui::CommandButton&>(c);
        auto* q = static_cast<QPushButton*>(w);
        if (what == A::Caption) q->setText(qt::translate(b.CaptionMessage()));
        if (what == A::Caption || what == A::Picture)
            q->setAccessibleName(b.Caption().empty() ? spokenName(b.PictureId()) : QString());
        if (what == A::Picture) {
            q->setIcon(buttonIcon(b, q->isRightToLeft()));
            q->setIconSize(pictureSize(b));
        }
        q->setDefault(b.Default());
        break;
    }
    case ui::Kind::Image: {
        const auto& i = static_cast<const ui::Image&>(c);
        if (what == A::Picture) {
            static_cast<QLabel*>(w)->setPixmap(QPixmap::fromImage(resources::image(i.PictureId())));
            w->setAccessibleName(spokenName(i.PictureId()));
        }
        break;
    }
    case ui::Kind::ListView: {
        auto* v = static_cast<ListViewWidget*>(w);
        if (what == A::Headers) v->syncHeaders();
        if (what == A::Items) v->syncItems();
        if (what == A::Selection) v->syncSelection();
        if (what == A::LabelEdit) v->syncLabelEdit();
        break;
    }
    case ui::Kind::PictureBox:
        break;
    }
}

void SurfaceWidget::controlChanged(const ui::Control& c, ui::Aspect what) {
    sync(c, what);
    // Mirrored, a child's place depends on its parent's width.
    if (what == ui::Aspect::Geometry && isRightToLeft()) placeAll();
}

// Lengths count from the parent's left edge; right to left, from its right edge.
void SurfaceWidget::place(const ui::Control& c, QWidget& w) const {
    QRect r = toPixels(c.bounds());
    if (isRightToLeft()) {
        const QWidget* parent = w.parentWidget();
        const int width = parent != nullptr ? parent->width() : this->width();
        r.moveLeft(width - r.left() - r.width());
    }
    w.setGeometry(r);
}

void SurfaceWidget::placeAll() {
    // Parents first: each child is placed within its parent's final width.
    for (const ui::Control* c : surface_->controls())
        if (QWidget* w = widgetOf(*c)) place(*c, *w);
}

void SurfaceWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LayoutDirectionChange) {
        placeAll();
        for (const ui::Control* c : surface_->controls())
            sync(*c, ui::Aspect::Picture);
    } else if (e->type() == QEvent::LanguageChange) {
        using A = ui::Aspect;
        for (const ui::Control* c : surface_->controls())
            for (A a : {A::Caption, A::Headers, A::Picture})
                sync(*c, a);
    }
}

void SurfaceWidget::controlLoaded(const ui::Control& c) {
    build(const_cast<ui::Control&>(c));
    updateTabOrder();
    updateBuddies();
}

void SurfaceWidget::controlUnloading(const ui::Control& c) {
    auto it = widgets_.find(&c);
    if (it == widgets_.end()) return;
    if (QWidget* w = it->second.data()) {
        w->hide();
        // Later: the widget may be the one whose event is being handled.
        w->deleteLater();
    }
    widgets_.erase(it);
}

void SurfaceWidget::updateBuddies() {
    // Each label names the nearest control it labels: assistive technology reads the label as
    // the control's name.
    const std::vector<ui::Control*>& all = surface_->controls();
    for (const ui::Control* c : all) {
        auto* label = c->kind() == ui::Kind::Label ? qobject_cast<QLabel*>(widgetOf(*c)) : nullptr;
        if (label == nullptr) continue;
        QWidget* best = nullptr;
        float bestGap = 0;
        for (const ui::Control* o : all) {
            QWidget* w = o != c ? widgetOf(*o) : nullptr;
            float gap = 0;
            if (w != nullptr && labels(*c, *o, w, gap) && (best == nullptr || gap < bestGap)) {
                best = w;
                bestGap = gap;
            }
        }
        label->setBuddy(best);
    }
}

void SurfaceWidget::updateTabOrder() {
    std::vector<const ui::Control*> stops;
    for (const ui::Control* c : surface_->controls())
        if (c->TabIndex() != ui::kNoTabStop && widgetOf(*c) != nullptr) stops.push_back(c);
    // Members of one array share their stop, in index order.
    std::stable_sort(stops.begin(), stops.end(), [](const ui::Control* a, const ui::Control* b) {
        if (a->TabIndex() != b->TabIndex()) return a->TabIndex() < b->TabIndex();
        return a->Index() < b->Index();
    });
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(widgetOf(*stops[i - 1]), widgetOf(*stops[i]));
}

} // namespace quorvel::qt::page
