#pragma once
// The extra-lesson chart ("EK DERS ÇİZELGESİ", ArEkdersCizelgesi): one line per person and kind
// with the hours taught on each day of the period (up to 42 days), the kind's total, running
// totals after every 34th line and at the end, a closing sentence with the period and the hours,
// and four approval blocks. The person columns show on a person's first line only, and the
// running number counts persons. In the per-kind form every ticked kind with hours gets a chart
// of its own, one after another.

#include <memory>
#include <vector>

#include "extralessons/EkDersBordrosu.h"

namespace Module_EkDers {

struct EkDersCizelgeSecimi {
  EkDersBordroSecimi Secim;     // the persons (ticked ones print), the set-up, the options
  std::vector<bool> TurSecili;  // per kind of Secim.Kurulum.Turler; a kind beyond it counts as ticked
  int IslemSirasi = 0;          // the 1-based kind the chart is limited to; 0 every kind
};

// The chart over the selection.
std::unique_ptr<rpt::Report> CizelgeRaporu(EkDersCizelgeSecimi secim);

// The kinds (1-based) that get a chart of their own: ticked, with hours over every person's
// details of the result month.
std::vector<int> TurBazindaCizelgeTurleri(const EkDersCizelgeSecimi& secim);
// Their charts, each run with its own totals and numbering, one after another in one collecting
// report (without pages when no kind has hours).
std::unique_ptr<rpt::Report> TurBazindaCizelgeler(const EkDersCizelgeSecimi& secim);

}  // namespace Module_EkDers
