#include "lists/ekran/Form_MaliyeListeleri.h"

#include <QGroupBox>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "platform/ui/WindowPlacement.h"

namespace {

mvx::liste::ListeFormuAyarlari bildirimAyarlari() {
  mvx::liste::ListeFormuAyarlari a;
  a.izgaraAdi = QStringLiteral("vaSpread1");
  a.yazdirAdi = QStringLiteral("Cmd_Tum_Liste");
  a.yazdirYazisi = QStringLiteral("Liste Al");
  a.onayDugmesi = false;
  a.siralama = false;
  a.buyut = false;
  return a;
}

}  // namespace

namespace {
const QString kBaslik = QStringLiteral("PERSONEL BİLDİRİM FORMU (FORM-1)");
}

Form_MaliyeListeleri::Form_MaliyeListeleri(const EkranHaklari&, QWidget* parent)
    : Motor(durum().donem), ListeFormu(Motor::liste, kBaslik, bildirimAyarlari(), parent) {
  // The caption rule keeps what stands before a hyphen; this title holds one of its own.
  setWindowTitle(kBaslik + QStringLiteral(" - ") + Module_Ortak::AyAdiGetir(liste().donem().Ay) + u'/' +
                 liste().donem().CalismaYili.left(4));
  setMinimumWidth(mvx::ui::titleBarWidth(windowTitle()));
  // Nothing to choose beside the persons.
  secenekCercevesi()->hide();
}
