// The form: a surface holding the placed controls at their positions. At run time the controls
// take the user's input; at design time an overlay takes it instead, to select, move and resize
// them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include "formfile/formfile.h"
#include "host/bag.h"
#include "host/site.h"
#include "model/quorvel.h"

class QuorvelWidget;

namespace quorvel::form {

class FormCanvas;

// One control on the form and its container side.
class CanvasControl final : public host::Site {
public:
    CanvasControl(FormCanvas& canvas, QString name);
    ~CanvasControl() override;
    CanvasControl(const CanvasControl&) = delete;
    CanvasControl& operator=(const CanvasControl&) = delete;

    const QString& name() const { return name_; }
    void setName(const QString& name);
    QuorvelWidget& widget() const { return *widget_; }
    Quorvel& control() const;
    // Where the control sits on the form, twips (its size is the control's own).
    QPointF position() const { return position_; }
    void moveTo(QPointF twips);
    // Settings its bag held that the control does not read: saved again as they were.
    const std::vector<host::memory::Bag::Entry>& unknownSettings() const {
        return unknownSettings_;
    }

    // ---- host::Site ----
    void PropertyChanged(std::string_view name) override;
    void RaiseEvent(host::EventId id, std::span<const host::EventArg> args) override;
    host::Font AmbientFont() const override;
    host::OleColor AmbientForeColor() const override;
    host::OleColor AmbientBackColor() const override;
    host::Status ShowModal(host::ModalForm& form) override;

private:
    FormCanvas* canvas_;
    QString name_;
    QPointF position_;
    QuorvelWidget* widget_;
    std::vector<host::memory::Bag::Entry> unknownSettings_;
    friend class FormCanvas;
};

// Whether two controls are saved alike (name, place, size, settings).
bool sameControl(const formfile::FormControl& a, const formfile::FormControl& b);

class DesignOverlay;

class FormCanvas final : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Run, Design };

    // What a container does with the things its controls tell it.
    struct Hooks {
        // A change report or an event, as a line of the automation language.
        std::function<void(CanvasControl&, const QString& line)> report;
        // Shows a modal form; returns once it closed.
        std::function<host::Status(host::ModalForm&)> showModal;
    };

    FormCanvas(Mode mode, Hooks hooks, QWidget* parent = nullptr);
    ~FormCanvas() override;

    Mode mode() const { return mode_; }
    const std::vector<std::unique_ptr<CanvasControl>>& controls() const { return controls_; }
    CanvasControl* find(const QString& name) const;
    // A name no control has yet: Quorvel1, Quorvel2, ...
    QString freeName() const;

    // The form's size in twips (the canvas shows it at 15 twips per pixel).
    QSizeF formSize() const { return formSize_; }
    void setFormSize(QSizeF twips);
    QString caption() const { return caption_; }
    void setCaption(const QString& c) { caption_ = c; }
    // How the controls are drawn, a setting of the form saved in its file: by default the
    // control's own classic look, which the form's design reproduces.
    formfile::Look look() const { return look_; }
    void setLook(formfile::Look look);

    // A control created on the form at `position` (twips), not shown until the canvas shows
    // it or `show` is called: newly placed (`bag` null, the design size unless `size` is
    // given) or read from `bag`. `readStatus` receives the read's outcome; the control stays
    // either way.
    CanvasControl& place(const QString& name, QPointF position, const QSizeF& size,
                         const host::memory::Bag* bag, host::Status* readStatus = nullptr);
    void remove(CanvasControl& c);

    // Loads a form: its size, caption and controls, each read from its bag. Failed reads are
    // listed in `problems` (see readProblem).
    void load(const formfile::Form& form, QStringList* problems = nullptr);
    // Makes the form what `form` holds, keeping the controls that are the same in both (an undo
    // or redo step); the others are read again from their bags. The selection is cleared.
    void restore(const formfile::Form& form);
    // The form with each control's settings written into its bag.
    formfile::Form toForm(QStringList* problems = nullptr) const;
    // One control as the form file holds it.
    formfile::FormControl toFormControl(const CanvasControl& c,
                                        QStringList* problems = nullptr) const;
    // The form holding only `controls`, in the form's order (what the clipboard carries).
    formfile::Form toForm(const std::vector<CanvasControl*>& controls) const;

    // ---- placement (twips) ----
    // The designer's grid: 8 pixels.
    static constexpr double kGrid = 120;
    QRectF rectOf(const CanvasControl& c) const;
    // The position that keeps a rectangle of `size` inside the form, nearest to `at`.
    QPointF keptInside(QPointF at, QSizeF size) const;
    // Where a control of `size` fits without covering another: the first free grid place,
    // row by row; somewhere inside the form when there is none.
    QPointF freePlace(QSizeF size) const;
    // The size nearest to `size` with which `c` stops at the form's right and bottom edges, as
    // the dragged handle does (never below 0).
    QSizeF sizeKeptInside(const CanvasControl& c, QSizeF size) const;
    // Moves every control that sticks out of the form back inside (a property made it larger).
    void keepAllInside();
    // The cells the form's controls lay out, counted as a form file counts them against
    // formfile::kMaxGridCells.
    static std::size_t cellsOf(const CanvasControl& c);
    std::size_t cells() const;
    // Moves the selection by `delta`, as far as the form's edges let all of it go.
    void moveSelection(QPointF delta);
    // Stacking: the form's order is the drawing order, the last on top.
    void bringToFront(const std::vector<CanvasControl*>& controls);
    void sendToBack(const std::vector<CanvasControl*>& controls);
    // Gives a control another name; false when the name is taken or not a valid name.
    bool rename(CanvasControl& c, const QString& name);
    static bool validName(const QString& name);
    // A name no control has: `wanted` itself, or its stem with the first free number.
    QString freeNameLike(const QString& wanted, const QStringList& alsoTaken = {}) const;

    // ---- design time ----
    const std::vector<CanvasControl*>& selection() const { return selection_; }
    void select(CanvasControl* c, bool extend);
    void setSelection(std::vector<CanvasControl*> s);
    void clearSelection() { setSelection({}); }
    DesignOverlay* overlay() const { return overlay_; }
    // Moves and resizes snap to the grid (Alt held while dragging turns it off).
    bool snapToGrid() const { return snap_; }
    void setSnapToGrid(bool on) { snap_ = on; }

    // Twips and the canvas's pixels.
    static QPoint toPixels(QPointF twips);
    static QPointF toTwips(QPointF pixels);
    // A right-to-left canvas shows the form mirrored, as a right-to-left window places its
    // children: a control's Left counts from the form's right edge. The form's coordinates,
    // what is saved and what scripts say are the same in both directions.
    bool mirrored() const { return isRightToLeft(); }
    // Where `c`'s widget sits on the canvas, in pixels.
    QPoint pixelPlace(const CanvasControl& c) const;

signals:
    void selectionChanged();
    // The designer changed the form: a property, a move, a size, a control added or removed.
    void modified();
    // A drag or a key press of the designer ended: what it did ("Move", "Resize"), and a key
    // that joins key presses in a row into one step.
    void edited(const QString& what, const QString& mergeKey);
    // A selected control's property changed (the property list refreshes).
    void propertyChanged(CanvasControl* c, const QString& name);
    // The designer asks for the page or the context menu of the selection.
    void propertiesRequested();
    void contextMenuRequested(QPoint globalPos);

protected:
    void changeEvent(QEvent* e) override;
    // A mirrored control that changes its width keeps its right edge where its Left puts it.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    friend class CanvasControl;
    friend class DesignOverlay;
    void placeAll();
    void reportLine(CanvasControl& c, const QString& line);
    host::Status showModal(host::ModalForm& form);
    void controlChanged(CanvasControl& c, std::string_view name);
    void restack();

    Mode mode_;
    Hooks hooks_;
    QSizeF formSize_{6000, 4000};
    QString caption_;
    formfile::Look look_ = formfile::Look::Classic;
    std::vector<std::unique_ptr<CanvasControl>> controls_;
    std::vector<CanvasControl*> selection_;
    DesignOverlay* overlay_ = nullptr;
    bool snap_ = true;
};

// Design time: draws the selection and turns the mouse into selecting, moving and resizing.
class DesignOverlay final : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(quorvel::form::DesignOverlay)

public:
    explicit DesignOverlay(FormCanvas& canvas);

    // The control under a point of the canvas, topmost first; nullptr for the bare form.
    CanvasControl* controlAt(QPoint pos) const;
    // A drag in progress ends where it is (its controls are about to go).
    void cancelDrag();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    enum class Drag { None, Move, Resize };
    // The resize handle at the bottom corner of a selected control on its right edge (in the
    // form's coordinates: the bottom-left one on the screen when mirrored).
    QRect handleOf(const CanvasControl& c) const;

    FormCanvas* canvas_;
    Drag drag_ = Drag::None;
    QPoint pressPos_;
    bool moved_ = false;
    CanvasControl* anchor_ = nullptr; // the control the drag holds
    std::vector<QPointF> startPositions_;
    QSizeF startSize_;
};

} // namespace quorvel::form
