#pragma once

class Purchase;

namespace Classes {
struct ScenarioPrize;
struct User;
} // namespace Classes

/// True when the account can pay `price`. Otherwise offers the shop for the first of coins, energy and gems that it
/// lacks.
bool EnsureCanPay(Purchase& purchase, const Classes::User& user, const Classes::ScenarioPrize& price);
