// The form in quorvel-quick's QML window: its controls at their places, each read from its
// saved settings and running as its users see it (run mode), and the log of what they report.
#pragma once

#include <memory>
#include <vector>

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include "formfile/formfile.h"
#include "host/site.h"

class QuorvelItem;

namespace quorvel::quick {

class QuickForm;

// One control of the form and its container side.
class FormControl final : public host::Site {
public:
    FormControl(QuickForm& form, QString name);
    ~FormControl() override;
    FormControl(const FormControl&) = delete;
    FormControl& operator=(const FormControl&) = delete;

    const QString& name() const { return name_; }
    QuorvelItem& item() const { return *item_; }

    // ---- host::Site ----
    void PropertyChanged(std::string_view name) override;
    void RaiseEvent(host::EventId id, std::span<const host::EventArg> args) override;
    host::Font AmbientFont() const override;
    host::OleColor AmbientForeColor() const override;
    host::OleColor AmbientBackColor() const override;
    host::Status ShowModal(host::ModalForm& form) override;

private:
    QuickForm* form_;
    QString name_;
    QuorvelItem* item_;
};

class QuickForm {
public:
    // The window, not yet shown. Without `log` it shows the form alone.
    explicit QuickForm(bool log);
    ~QuickForm();
    QuickForm(const QuickForm&) = delete;
    QuickForm& operator=(const QuickForm&) = delete;

    QQuickWindow& window() const { return *window_; }
    // The form's surface, the parent of its controls.
    QQuickItem& surface() const { return *surface_; }
    const std::vector<std::unique_ptr<FormControl>>& controls() const { return controls_; }

    // The form's size in pixels; the window holds it whole, as far as the screen allows.
    void setSurfaceSize(QSize pixels);
    QSize surfaceSize() const;
    // Loads a form: its size, caption and controls, each read from its bag and shown. Failed
    // reads are listed in `problems` ("Quorvel2: error 380 (...) reading its settings").
    void load(const formfile::Form& form, QStringList* problems = nullptr);
    // How the form's controls are drawn: the control's own look, or the Quick Controls style's.
    formfile::Look look() const { return look_; }
    // A line in the log beside the form.
    void log(const QString& line);

    // Twips and the form's pixels (15 twips a pixel), rounded to whole pixels.
    static QPoint toPixels(QPointF twips);

private:
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
    QQuickItem* surface_ = nullptr;
    bool log_;
    formfile::Look look_ = formfile::Look::Classic;
    std::vector<std::unique_ptr<FormControl>> controls_;
};

} // namespace quorvel::quick
