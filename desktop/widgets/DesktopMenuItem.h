#pragma once

#include <QAction>

#include <functional>

// A menu command, named like "EditCopy". When chosen, the active window's handler of that
// name runs first; when no window handles it, the item's own standard action runs.
class DesktopMenuItem : public QAction
{
    Q_OBJECT
public:
    using StandardAction = std::function<void()>;

    DesktopMenuItem(const QString &name, const QString &text, const QKeySequence &shortcut = QKeySequence(),
                    QObject *parent = nullptr);

    QString Name() const { return objectName(); }

    // Enabled automatically while a handler or standard action can run it.
    bool AutoEnabled() const { return mAutoEnabled; }
    void SetAutoEnabled(bool autoEnabled) { mAutoEnabled = autoEnabled; }

    void SetStandardAction(StandardAction action) { mStandardAction = std::move(action); }
    bool HasStandardAction() const { return bool(mStandardAction); }
    void RunStandardAction();

private:
    bool mAutoEnabled = true;
    StandardAction mStandardAction;
};
