// The kind of damage that a bullet carries into its hit record.
#pragma once

enum class BulletDamageType { NORMAL, SLAY };
