#include "constants/izgara/GostergeTablosu.h"

#include <QLabel>
#include <QPushButton>

#include "common/durum/Durum.h"
#include "common/ekran/HataKutusu.h"
#include "common/VeritabaniAc.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/message/MessageService.h"

namespace SabitIzgara {

using Sabitler::kDereceSayisi;
using Sabitler::kKademeSayisi;

// ---- the panel ------------------------------------------------------------------------------

GostergeTablosuPaneli::GostergeTablosuPaneli(const EkranHaklari& haklar, QWidget* parent)
    : SabitIzgarasi(haklar, QStringLiteral("spgosterge"), kDereceSayisi, kKademeSayisi, parent),
      varsayilan_(new QPushButton(QStringLiteral("Varsayılan Değerleri Yükle"), this)) {
  setObjectName(QStringLiteral("GostergeTablosuPaneli"));
  auto* baslik = new QLabel(kGostergeBasligi, this);
  baslik->setObjectName(QStringLiteral("lblGostergeBasligi"));
  baslik->setAlignment(Qt::AlignCenter);
  yerlesim()->insertWidget(0, baslik);
  varsayilan_->setObjectName(QStringLiteral("CmdDefault"));
  yerlesim()->addWidget(varsayilan_, 0, Qt::AlignRight);

  for (int k = 1; k <= kKademeSayisi; ++k) {
    tablo().setText(0, k, QString::number(k));
    sayiSutunu(k, SayiBicimi{0, 0, 999999999, false, false});
  }
  for (int d = 1; d <= kDereceSayisi; ++d) tablo().setText(d, 0, QString::number(d));
  connect(varsayilan_, &QPushButton::clicked, this, &GostergeTablosuPaneli::varsayilanlariYukle);
}

void GostergeTablosuPaneli::goster(const GostergeIzgarasi& t) {
  mvx::grid::Sheet::UpdateBatch toplu(tablo());
  for (int d = 1; d <= kDereceSayisi; ++d)
    for (int k = 1; k <= kKademeSayisi; ++k)
      if (const auto& deger = t[size_t(d - 1)][size_t(k - 1)]) tablo().setText(d, k, QString::number(*deger));
  saklananlariYenile();
}

void GostergeTablosuPaneli::yukle(int ay) {
  ay_ = ay;
  temizle();
  goster(GostergeIzgarasiOku(durum().BordroDb, ay));
}

Sabitler::GostergeTablosu GostergeTablosuPaneli::gostergeler() const {
  Sabitler::GostergeTablosu t{};
  for (int d = 1; d <= kDereceSayisi; ++d)
    for (int k = 1; k <= kKademeSayisi; ++k) t[size_t(d - 1)][size_t(k - 1)] = int(GostergeDegeri(hucreTutari(d, k)));
  return t;
}

bool GostergeTablosuPaneli::hucreKabulEdildi(int sutun, int satir) {
  if (!Sabitler::GecerliAy(ay_)) return false;  // nothing read yet: no month to store into
  mvx::ui::BusyCursor bekle;
  try {
    GostergeHucresiKaydet(durum().BordroDb, ay_, satir, sutun, GostergeDegeri(hucreTutari(satir, sutun)));
  } catch (const std::exception& e) {
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Sabit:UpdateIndication"));
  }
  return true;  // stored at once: the screen is not changed by it
}

void GostergeTablosuPaneli::varsayilanlariYukle() {
  if (!haklar().yazma) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, kYetkiBasligi, mvx::ui::Icon::Warning}, this);
    return;
  }
  if (!genelmodule::SablonBul(QStringLiteral("BORDRO.MDX"))) return;
  const mvx::ui::Answer cevap = mvx::ui::showMessage(
      {kVarsayilanSorusu, {}, mvx::ui::Icon::Warning, mvx::ui::Buttons::OkCancel, mvx::ui::Answer::Ok}, this);
  if (cevap != mvx::ui::Answer::Ok) return;
  try {
    mvx::ui::BusyCursor bekle;
    const GostergeVarsayilanSonucu sonuc = GostergeVarsayilanlariniYukle(durum().BordroDb, ay_);
    if (sonuc.yuklendi) goster(sonuc.tablo);  // cells without a template row keep what they showed
  } catch (const std::exception& e) {
    // The unit of work left the month as it was.
    Module_Ortak::GenelHata(e, QStringLiteral("Form_Sabit:CmdDefault"), true);
  }
}

}  // namespace SabitIzgara
