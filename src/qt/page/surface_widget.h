// Real Qt widgets for the child controls of a property page or dialog (host::ui::Surface).
//
// The controls stay the single source of state: the widgets follow them through their observer,
// and what a person does to a widget reaches the control through the same calls the page logic
// and the in-memory host use (a typed character sets the text box's text, a click presses the
// button, a key goes down in the list view, a committed in-place edit ends the list's label
// edit). So the page's handlers see exactly the events they see on the in-memory host.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

#include "host/form_controls.h"
#include "host/status.h"
#include "quorvel/qt_export.h"

namespace quorvel::qt::page {

class ListViewWidget;

class QUORVEL_QT_EXPORT SurfaceWidget final : public QWidget, private host::ui::Observer {
public:
    // `width` x `height`: the page's or form's client area, twips.
    SurfaceWidget(host::ui::Surface& surface, float width, float height, QWidget* parent = nullptr);
    ~SurfaceWidget() override;
    SurfaceWidget(const SurfaceWidget&) = delete;
    SurfaceWidget& operator=(const SurfaceWidget&) = delete;

    host::ui::Surface& surface() const { return *surface_; }
    // The widget that shows `c`; nullptr when there is none.
    QWidget* widgetOf(const host::ui::Control& c) const;
    // The widget of the control of that name (case-insensitive) and array index.
    QWidget* widget(std::string_view name, int index = -1) const;

    // Told when a handler that ran because of something the user did failed.
    void onFailure(std::function<void(host::Status)> handler) { failure_ = std::move(handler); }
    void report(host::Status st) const {
        if (st.failed() && failure_) failure_(st);
    }

protected:
    // A language change shows every caption again; a change of direction mirrors the places.
    void changeEvent(QEvent* e) override;

private:
    void controlChanged(const host::ui::Control& c, host::ui::Aspect what) override;
    void controlLoaded(const host::ui::Control& c) override;
    void controlUnloading(const host::ui::Control& c) override;

    void build(host::ui::Control& c);
    void sync(const host::ui::Control& c, host::ui::Aspect what);
    void syncAll(const host::ui::Control& c);
    void updateTabOrder();
    void updateBuddies();
    void place(const host::ui::Control& c, QWidget& w) const;
    void placeAll();

    host::ui::Surface* surface_;
    std::unordered_map<const host::ui::Control*, QPointer<QWidget>> widgets_;
    std::function<void(host::Status)> failure_;
};

// A list view: one column of items, in-place editing on the control's request. A key goes to
// the control first (the page's KeyDown handler, then the list's own arrow handling) and then,
// unless an edit started, to the widget's own key handling.
class QUORVEL_QT_EXPORT ListViewWidget final : public QTreeWidget {
public:
    ListViewWidget(host::ui::ListView& list, SurfaceWidget& owner, QWidget* parent);

    host::ui::ListView& list() const { return *list_; }
    // The open in-place editor, nullptr when none is open.
    QWidget* editor() const;
    // Opens the in-place editor on the selected item without telling the control (a script ends
    // an edit that it did not start this way). False when no item is selected.
    bool openEditor();

    void syncItems();
    void syncHeaders();
    void syncSelection();
    void syncLabelEdit();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    friend class EditDelegate;
    void commit(const QString& text);

    host::ui::ListView* list_;
    SurfaceWidget* owner_;
    // The text of each row as last set from the control.
    std::vector<std::string> shown_;
    bool syncing_ = false;
    bool committing_ = false;
};

} // namespace quorvel::qt::page
