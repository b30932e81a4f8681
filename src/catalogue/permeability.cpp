// SPDX-License-Identifier: LGPL-2.1-or-later
// SPDX-FileCopyrightText: 2026 The Orvane developers
#include "catalogue.h"
#include "cataloguerow.h"
#include "definitions.h"

namespace Orvane
{

namespace
{

// The darcy in m²: a flow of 1 cm/s of a fluid of 1 cP through 1 cm under a
// pressure difference of 1 atm.
constexpr double darcy = 0.01 * 0.001 * 0.01 / definitions::atmosphere;

} // namespace

UnitCategory makePermeabilityCategory()
{
    // The symbols share the volume category's context on purpose.
    CatalogueBuilder b(PermeabilityCategory, "Permeability", "Permeability", "%1 value, %2 unit symbol (permeability)",
                       "volume unit symbol");
    // A darcy is 0.9869233 µm².
    b.dimension("0.9869233e-12 m2");

    // The darcy units are listed, and shown in real amounts, by their singular.
    b.add(UnitRow{Darcy, "Darcy", 1, Default, "Darcy", "Darcys"}
              .description("Darcy")
              .synonyms("Darcy;Darcys;Dar;Darc")
              .real("%1 Darcy"));
    b.add(UnitRow{MilliDarcy, "mDarcy", 0.001, Common, "Milli-Darcy", "Milli-Darcys"}
              .description("Milli-Darcy")
              .synonyms("Milli-Darcy;MilliDarcy;MilliDar;mDarcy;mDar;mDarc")
              .real("%1 Milli-Darcy"));
    // The synonyms begin with the category's own name and leave out the
    // symbol; the description is one word.
    b.add(UnitRow{MicrometerSquared, "µm²", 1e-12 / darcy, Common, "micrometer²", "micrometers²"}
              .description("squaremicrometers")
              .synonyms("Permeability;Pµm²;PSquare µm;squaremicrometers;Pµm^2"));

    return b.category();
}

} // namespace Orvane
