#pragma once
// What the plan screens write: the promotion screen's plan panel and detail panel (every column of
// the plan, lines 1..8 into the numbered sets) and the person's plan screen (the main promotion
// only), and the rules of their date boxes.
//
// Number boxes take digits only; an empty box is 0, which keeps the person's own value. A grade and
// step typed together must have an indicator in the working month's table, else the plan is
// refused (IsHatasi) and nothing is written.

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "promotions/TerfiAyi.h"
#include "promotions/TerfiDurumu.h"
#include "promotions/TerfiPlani.h"

namespace Terfi {

inline const QString kBosMaske = QStringLiteral("__.__.____");
inline const QString kTarihHatasi = QStringLiteral("Lütfen Tarihi Doğru Giriniz..");

// The day and month of `tarih` in year `yil` as "dd.MM.yyyy" (29 February in a year without it is
// the 28th); empty for an invalid date.
QString YildonumuMetni(const QDate& tarih, int yil);

// A date box's text as it is shown: "dd.MM.yyyy" of the date it holds, else the empty mask.
QString MaskeMetni(const QString& metin);

// Leaving a start-date box. std::nullopt when its text is neither a date nor the empty mask (the
// caller shows kTarihHatasi and keeps the focus there); else the start text as shown and the
// promotion date of the same kind, which becomes the start date's anniversary in the working year
// when it holds no date.
struct BaslangicBirakma {
  QString baslangic, terfiTarihi;
};
std::optional<BaslangicBirakma> BaslangicTarihiBirakildi(const QString& baslangic, const QString& terfiTarihi, int yil);

// Leaving a promotion-date box (the main line and detail line 1 of the promotion screen, the plan
// screen): a text holding no date becomes the start date's anniversary when something was typed
// and the start date of the same kind is a date, else the empty mask.
QString TerfiTarihiBirakildi(const QString& metin, const QString& baslangic, int yil);

// One line of the panels as typed.
struct PanelSatiri {
  QString tur;  // the kind list's text: a caption or a letter
  QString derece, kademe, emekliDerece, emekliKademe, kidemYili;
  QString tarFiili, tarEmekli, tarKidem;
};
// The promotion screen's panels.
struct PanelDegerleri {
  QString unvan, makam;
  bool maasta = false, farkli = false, bitis = false;
  QString fiiliBas, emekliBas, kidemBas;
  std::array<PanelSatiri, kSonSatir + 1> satirlar{};
};

// A number box's value: digits only (blanks around allowed), empty as 0. std::nullopt when it holds
// anything else.
std::optional<int> KutuSayisi(const QString& metin);

// frmTerfi::TerfiPlaniKaydet: the whole plan from the panels. `d` is the person as loaded (old
// values, pooled post and extra retirement additional indicator).
TerfiPlani PanelPlani(const TerfiAyi& ay, const TerfiDurumu& d, const QString& adSoyad, const PanelDegerleri& p);

// The person's plan screen.
struct PlanEkrani {
  QString tur, unvan;
  QString derece, kademe, emekliDerece, emekliKademe, kidemYili, makam;
  bool maasta = false;
  QString fiiliBas, emekliBas, kidemBas, tarFiili, tarEmekli, tarKidem;
};
// What the plan screen stores: the new title (the old one when none is chosen), seniority years,
// office points, grades and steps (the old value where a box holds 0; the old seniority years also
// for 0 or more than 25) and the indicators derived from them, the dates that are dates. The
// numbered sets and the promotion screen's switches are not the plan screen's.
TerfiPlani PlanEkraniPlani(const TerfiAyi& ay, const TerfiDurumu& d, const QString& adSoyad, const PlanEkrani& e);

}  // namespace Terfi
