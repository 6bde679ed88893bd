/*
 * Shows the payroll of contract civil servants, with the same layout of grid, pay kinds, date and
 * sort options as the contract-staff form but without its extra boxes. The pay kinds are handled
 * by MaasSecenekKutulari on the list's own kaynak. The date is the one choice copied here, by a
 * small lambda, so no ready flag or gathering method is needed.
 */
#include "lists/ekran/frmSozlesmeliMemurMaasBordrosu.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "lists/ekran/ListeKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/ui/MaskedDateEdit.h"

using SozlesmeliMemur::SozlesmeliMemurListesi;

namespace {

// Sets the object names of the grid and buttons and leaves the print button without F7.
mvx::liste::ListeFormuAyarlari memurAyarlari() {
  mvx::liste::ListeFormuAyarlari a;
  a.izgaraAdi = QStringLiteral("vaSpread1");
  a.isaretliAdi = QStringLiteral("CmdSign");
  a.isaretsizAdi = QStringLiteral("CmdUnsign");
  a.yazdirAdi = QStringLiteral("CmdPrint");
  a.f7 = false;
  a.cikisAdi = QStringLiteral("CmdExit");
  return a;
}

}  // namespace

frmSozlesmeliMemurMaasBordrosu::frmSozlesmeliMemurMaasBordrosu(const EkranHaklari& haklar, QWidget* parent)
    : Motor(durum().donem), ListeFormu(Motor::liste, QStringLiteral("SÖZLEŞMELİ MEMUR"), memurAyarlari(), parent) {
  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.tekCerceve = true;
  kutular = new MaasSecenekKutulari(this, durum().donem, liste().secenekler().kaynak, k);
  QWidget* tarih = ListeKutulari::tarihSatiri(this, TxtTarih);
  // Connected after tarihSatiri has set TxtTarih, so the lambda never meets a null box.
  connect(TxtTarih, &QLineEdit::textChanged, this,
          [this] { liste().secenekler().tarih = ListeKutulari::tarihMetni(*TxtTarih); });
  // Today's date was entered before the connection, so it is handed to the list once by hand.
  liste().secenekler().tarih = ListeKutulari::tarihMetni(*TxtTarih);
  using S = SozlesmeliMemurListesi;
  siralamaSecenegiEkle(QStringLiteral("Option2_0"), QStringLiteral("Adı Soyadı "), S::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Option2_1"), QStringLiteral("Soyadı Adı"), S::sSoyadAd);
  siralamaSecenegiEkle(QStringLiteral("Option2_2"), QStringLiteral("Vergi Numarası"), S::sVergiNo);
  siralamaSecenegiEkle(QStringLiteral("Option2_3"), QStringLiteral("Personel No"), S::sNoSayi)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("Option2_4"), QStringLiteral("Görev Yeri"), S::sNoSayi, S::sGorevYeri);
  // Header clicks sort only up to the column sAdSoyad; the other orders are reached through the
  // options.
  liste().secim().setSiralanabilirSonSutun(S::sAdSoyad);
  BordroKutulari::secenekSirasi(*this, {kutular->cerceveler().front(), tarih});
  setObjectName(SozlesmeliMemur::kFormAdi);
  // The approval selection is asked for under kOnayAdi, whereas the contract-staff form uses its
  // form name.
  setOnaySecimi(OnaySecimiAc(SozlesmeliMemur::kOnayAdi, haklar));
}
