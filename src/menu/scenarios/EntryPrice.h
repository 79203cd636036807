#pragma once

class UIController;

namespace Classes {
struct ScenarioPrize;
}

/// True when the player can pay `price`. Otherwise offers the shop for the first of coins, energy and gems that he
/// lacks.
bool EnsureCanPay(UIController& hub, const Classes::ScenarioPrize& price);
