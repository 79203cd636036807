#include "ui/Shell.h"

#include "core/Literals.h"

Shell::Shell(Clock& clock, Random& random, Assets& assets, DataSound& sound, Preferences& preferences, QObject* parent)
    : QObject(parent)
    , assets(assets)
    , layers(clock, sound)
    , toasts(clock)
    , errorPopup(layers)
    , errorPanel(errorPopup)
    , loading(assets, sound, random)
    , ambience(clock)
    , graphics(preferences)
{
    connect(&errorPanel, &ErrorPanel::shown, &waiting, &WaitingController::DeActive);
    connect(&errorPopup, &ErrorPopup::activeChanged, this, [this] {
        if (errorPopup.IsActive())
            waiting.DeActive();
    });

    const auto reconnect = [this] {
        loading.Close();
        waiting.Activate(u"لطفا منتظر بمانید"_s);
        errorPanel.DisErrorPage();
        emit reconnectRequested();
    };
    connect(&errorPanel, &ErrorPanel::reconnectRequested, this, reconnect);
    connect(&errorPopup, &ErrorPopup::reconnectRequested, this, reconnect);
}

void Shell::Back()
{
    // The key must not reach a layer that a tap could not.
    const bool hidden = errorPanel.IsActive() || waiting.IsBusy() || (loading.IsActive() && !errorPopup.IsActive());
    if (hidden)
        return;

    // The error popup is drawn over every layer, even one that opened after it.
    if (errorPopup.IsActive() && !layers.OpenLayers().endsWith(&errorPopup))
        errorPopup.OnBackPress();
    else
        layers.Back();
}
