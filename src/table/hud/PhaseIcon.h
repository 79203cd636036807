#pragma once

/// What the strip of phase icons can be told to show.
enum class PhaseIcon { Day, Talk, Defence, Night, Supervisor };
