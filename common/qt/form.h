#pragma once
// The life of every window of the program: one instance reached by its name (frmSplash() ...),
// loaded when it is shown or when a control or property is first used, unloaded by closing, which
// destroys the widgets but keeps the form object and its public fields.
//
// A window class derives from Form, builds its widgets in createWindow() (called at every load) and
// overrides the handlers it has. Its one instance is a function-local static behind an accessor
// named after the window (FrmSplash& frmSplash();).
//
// Timers: a QTimer made a child of the window in createWindow() goes with the window; unloading
// stops it at once, so it never fires for a closed window. A timer owned by the form itself lives
// on across loads and is the window's own business to stop in Form_Unload.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

class Form : public QObject {
    Q_OBJECT
public:
    explicit Form(const QString& name);
    ~Form() override;

    const QString& name() const { return name_; }
    bool isLoaded() const { return !window_.isNull(); }

    // The top-level widget; loads the form first when it is not loaded.
    QWidget* window();

    void Show();       // modeless; an open window is only brought to the front, from minimised too
    void ShowModal();  // returns when the window has been hidden or unloaded; other windows take no input meanwhile
    void Hide();       // nothing when not loaded
    void Unload();     // runs Form_Unload and destroys the widgets; nothing when not loaded

    // Outer geometry in twips (frame and title bar included), converted with the screen's twips per pixel.
    // Before the window is framed, the frame is the one it is expected to get (see windowFrame).
    float Left();
    float Top();
    float Width();
    float Height();
    void SetLeft(float twips);
    void SetTop(float twips);
    void SetWidth(float twips);
    void SetHeight(float twips);

    QString Caption();
    void SetCaption(const QString& text);
    bool Visible();

    // A loaded form by its name, or nullptr.
    static Form* findLoaded(const QString& name);
    // Unloads every loaded form (program end, and between tests).
    static void unloadAll();
    // With this on, unloading the last loaded form ends the program, whichever way it was closed;
    // a program without windows would otherwise run on unseen.
    static void setEndWhenAllUnloaded(bool on);

protected:
    // Builds the top-level widget with its controls as designed; called at every load.
    virtual QWidget* createWindow() = 0;
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload() {}
    // With key preview on: every character key typed to any widget of the window (Enter 13 and Esc
    // 27 included). Without it: only keys typed to the window itself (no control has the focus).
    // Setting keyAscii to 0 swallows the key.
    virtual void Form_KeyPress(std::int16_t& keyAscii) { (void)keyAscii; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class KeyPreviewRouter;
    void load(Qt::WindowModality modality);
    void activated();
    bool keyTyped(QObject* receiver, std::int16_t& keyAscii);

    QString name_;
    QPointer<QWidget> window_;
    bool loading_ = false;
    bool unloading_ = false;
    bool keyPreview_ = false;
};

// Lets pending events run.
void DoEvents();
