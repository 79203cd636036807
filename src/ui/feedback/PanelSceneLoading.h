#pragma once

#include "ui/feedback/ScenarioTips.h"

#include <QObject>

class Assets;
class DataSound;
class Random;

/// The cover shown while a scene loads, with tips to page through.
class PanelSceneLoading : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool active READ IsActive NOTIFY changed)
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(int tipCount READ TipCount NOTIFY changed)
    Q_PROPERTY(int selectedTip READ SelectedTip NOTIFY changed)
    /// One mark for each tip, set for the one shown: a page mark needs nothing from outside its own row.
    Q_PROPERTY(QList<bool> tipMarks READ TipMarks NOTIFY changed)
    Q_PROPERTY(QString tipText READ TipText NOTIFY changed)
    Q_PROPERTY(QUrl tipImage READ TipImage NOTIFY changed)
    Q_PROPERTY(QString tipIcon READ TipIcon NOTIFY changed)

public:
    PanelSceneLoading(Assets& assets, DataSound& sound, Random& random, QObject* parent = nullptr);

    void Open(const QString& message);
    /// Loads the tips of a scenario ("Classic", "MaskOfTruth", "Ranger") and the common ones, and shows one.
    void Setup(const QString& scenario);
    void Close();
    Q_INVOKABLE void ButtonNext() { Turn(1); }
    Q_INVOKABLE void ButtonPrevious() { Turn(-1); }

    bool IsActive() const { return m_active; }
    QString Message() const { return m_message; }
    int TipCount() const { return int(m_tips.size()); }
    int SelectedTip() const { return m_selectedTip; }
    QList<bool> TipMarks() const;
    QString TipText() const { return m_tips.value(m_selectedTip).details; }
    QUrl TipImage() const { return m_tips.value(m_selectedTip).image; }
    QString TipIcon() const { return m_tips.value(m_selectedTip).icon; }

signals:
    void changed();

private:
    void Turn(int step);

    Assets& m_assets;
    DataSound& m_sound;
    Random& m_random;
    QString m_message;
    QList<Tip> m_tips;
    int m_selectedTip = 0;
    bool m_active = false;
};
