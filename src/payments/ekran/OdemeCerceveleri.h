#pragma once
// The frames the education allowance and overtime screens share: "Listeler" with the document
// buttons and "E_Bildirge Bilgileri", and "Nakit Fişi" with the voucher grid. Both are panel
// windows of the screen, shown by its buttons and hidden by their own "Kapat".

#include <QString>
#include <optional>

#include "common/Donem.h"
#include "engine/Rakamlar.h"
#include "payments/SgkBildirge.h"
#include "platform/money/Para.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;
namespace mvx::grid {
class GridView;
class Sheet;
}  // namespace mvx::grid
namespace mvx::ui {
class NumberEdit;
}

namespace OdemeCerceveleri {

// The stamp-rate box (per mille) of a side payment's screen: it starts from `kayitli`, the rate the
// month's stored rows were paid at, when that is above 0, else from the month's own figure
// (Hesaplama::AyinDamgaOrani), else empty; the payment then refuses by name until one is typed.
void DamgaKutusunuDoldur(mvx::ui::NumberEdit* kutu, const Donem& donem, const std::optional<Para>& kayitli = {});
// The rate of the box as payment `is` takes it: judged as the month's own would be
// (Hesaplama::YazilanDamgaOrani; empty or 0 is refused by name with RakamReddi).
Hesaplama::YazilanOran DamgaKutusununOrani(const mvx::ui::NumberEdit* kutu, const Donem& donem, const QString& is);

// A grid cell's amount as an amount box reads it: empty is 0; a "." that is no thousands mark
// ("12.5"), a negative or anything that is no number gives nullopt.
std::optional<Para> HucreTutari(const QString& metin);

struct Listeler {
  QWidget* panel = nullptr;
  QPushButton *harcama = nullptr, *bordro = nullptr, *banka = nullptr, *nakit = nullptr, *xml = nullptr;
  QLineEdit *belgeTuru = nullptr, *kanunNo = nullptr, *dosyaDizini = nullptr, *dosyaAdi = nullptr;
};
// FRA_LISTELER titled `baslik`; the folder button writes the chosen folder into its box.
Listeler ListelerKur(QWidget* form, const QString& baslik);

// "SGK XML Dosyası Hazırla": the declaration of the rows given, into the folder and name of the
// frame's boxes; asks before empty workplace values are written and before a file is replaced.
// True when the file was written.
bool SgkXmlHazirla(QWidget* form, const Listeler& l, const QList<Odeme::SgkSigortali>& sigortalilar);

struct Nakit {
  QWidget* panel = nullptr;
  mvx::grid::GridView* izgara = nullptr;
  QCheckBox* birlestir = nullptr;
  QPushButton* yazdir = nullptr;
};
// fraNakit over the voucher grid `fis`.
Nakit NakitKur(QWidget* form, mvx::grid::Sheet& fis);

}  // namespace OdemeCerceveleri
