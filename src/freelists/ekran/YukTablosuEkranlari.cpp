/*
 * Builds the two screens of the load table, one over the persons of an institution and one over
 * ticked institutions, and registers them. Each adds a second print button that switches the kind
 * to YukKadro, goes through the form's ordinary print path and switches back. The data the forms
 * work on sits in private base classes listed before the form class, because the form's
 * constructor already takes references to it; that order must be kept.
 */
#include "freelists/ekran/YukTablosuEkranlari.h"

#include <QBoxLayout>
#include <QPushButton>

#include "common/durum/Durum.h"
#include "common/ekran/Komut.h"
#include "payrolls/ekran/Form_Onay.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

namespace {

// Puts `yeni` right after `dugme` in the row of buttons that holds it.
void yaninaEkle(QWidget* form, QPushButton* dugme, QPushButton* yeni) {
  // Without a print button there is no place to look for, and yeni stays a child of the form
  // outside its layouts.
  if (!dugme) return;
  // Nested layouts are searched too, since indexOf() knows just a layout's direct items and gives
  // -1 otherwise. With dugme at 2, yeni goes to 3.
  for (QBoxLayout* l : form->findChildren<QBoxLayout*>())
    if (const int i = l->indexOf(dugme); i >= 0) {
      l->insertWidget(i + 1, yeni);
      return;
    }
}

}  // namespace

namespace YukTablosuDetay {

// Notes the flag without changing it; the mode is turned on elsewhere, as in the constructor of
// frmKrmDigerListeler. If it was already on, closing the screen leaves it on.
TopluKurumModu::TopluKurumModu() : onceki(durum().TopluKurumModu) {}
TopluKurumModu::~TopluKurumModu() { durum().TopluKurumModu = onceki; }

// Loads in the constructor so that the institutions are there when the next base, KurumListeFormu,
// receives them.
KrmKurumlar::KrmKurumlar() {
  Komut::Calistir(YukTablosu::kKrmListeAdi + QStringLiteral(":KurumYukle"), [this] { kurumlar.KurumYukle(durum().SabitDb, false); });
}

}  // namespace YukTablosuDetay

// ---- frmTablo1 -------------------------------------------------------------------------------

frmTablo1::frmTablo1(const EkranIstegi& istek, QWidget* parent)
    : Motor(durum().donem), ListeFormu(Motor::liste, YukTablosu::kBaslik, [] {
        // The settings are put together in a function called on the spot, because the base class
        // needs them before this constructor's body runs.
        mvx::liste::ListeFormuAyarlari a;
        a.yazdirYazisi = QStringLiteral("&Tablo1");
        return a;
      }(), parent ? parent : istek.sahip) {
  using L = YukTablosu::YukTablosuListesi;
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), L::sNo);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), L::sVergiNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), L::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), L::sSoyadAd);
  liste().secim().setSiralanabilirSonSutun(L::sGorev);
  cmdYukKadroFormu = mvx::ui::namedButton(this, QStringLiteral("cmdYukKadroFormu"), QStringLiteral("&Yük ve Kadro Formu 1"));
  cmdYukKadroFormu->setAutoDefault(false);
  yaninaEkle(this, yazdirDugmesi(), cmdYukKadroFormu);
  connect(cmdYukKadroFormu, &QPushButton::clicked, this, &frmTablo1::cmdYukKadroFormu_Click);
  setOnaySecimi(OnaySecimiAc(YukTablosu::kListeAdi, istek.haklar));
}

// The guard comes first, since changing the kind during a run would reach the list being worked
// on. The kind goes back to Tablo afterwards, so the form's own print button keeps giving the
// table.
void frmTablo1::cmdYukKadroFormu_Click() {
  if (ilerleme()->calisiyor()) return;
  liste().setTur(YukTablosu::Tur::YukKadro);
  listeAl();
  liste().setTur(YukTablosu::Tur::Tablo);
}

// ---- frmKrmTablo1 ----------------------------------------------------------------------------

frmKrmTablo1::frmKrmTablo1(const EkranHaklari& haklar, QWidget* parent)
    : KurumListeFormu(haklar, YukTablosu::kKrmListeAdi, YukTablosu::kKrmBaslik, KrmKurumlar::kurumlar.kurumlar(),
                      KrmKurumlar::kurumlar.secim(), 3, parent) {
  kurumTablosu()->sheet().setColHidden(IcraListeleri::KurumSecimi::kEmail, true);
  secenekDuzeni()->addStretch(1);
  cmdYukKadroFormu = mvx::ui::namedButton(this, QStringLiteral("cmdYukKadroFormu"), QStringLiteral("&Yük ve Kadro Formu 1"));
  cmdYukKadroFormu->setAutoDefault(false);
  // The print button is found by its object name; renaming it would leave the new button unplaced.
  yaninaEkle(this, findChild<QPushButton*>(QStringLiteral("Yazdir")), cmdYukKadroFormu);
  connect(cmdYukKadroFormu, &QPushButton::clicked, this, &frmKrmTablo1::cmdYukKadroFormu_Click);
  setMesajlar(QStringLiteral("Sayılamayan kurumlar:\n"), QStringLiteral("Yazdırılacak bilgi bulunamadı."));
}

// tur_ carries the choice to calistir(), which Yazdir_Click() leads to, and must be reset after
// it.
void frmKrmTablo1::cmdYukKadroFormu_Click() {
  if (ilerleme()->calisiyor()) return;
  tur_ = YukTablosu::Tur::YukKadro;
  Yazdir_Click();
  tur_ = YukTablosu::Tur::Tablo;
}

// Counts the ticked institutions for the current tur_ and repacks the result into the type
// KurumListeFormu expects. The counts are kept for sayilar(), also after a cancelled run; the
// report is moved, not copied.
IcraListeleri::KrmSonuc frmKrmTablo1::calistir(int nusha, mvx::liste::ListeIlerleme& ilerleme) {
  YukTablosu::KurumlarSonucu s = YukTablosu::KurumlardaSay(durum().donem, kurumSecimi().isaretliler(), tur_, nusha, ilerleme);
  sayilar_ = s.sayilar;
  IcraListeleri::KrmSonuc sonuc;
  sonuc.rapor = std::move(s.rapor);
  sonuc.atlananlar = s.atlananlar;
  sonuc.iptalEdildi = s.iptalEdildi;
  return sonuc;
}

// ---- registration ----------------------------------------------------------------------------

namespace SerbestListeEkranlari {

// frmTablo1 sets its approval choice itself; frmKrmTablo1 gets just the rights, so its owner and
// approval choice are supplied here.
void YukTablosuKaydet() {
  Ekranlar::Kaydet(YukTablosu::kListeAdi, [](const EkranIstegi& istek) -> QWidget* { return new frmTablo1(istek); });
  Ekranlar::Kaydet(YukTablosu::kKrmListeAdi, [](const EkranIstegi& istek) -> QWidget* {
    auto* form = new frmKrmTablo1(istek.haklar, istek.sahip);
    form->setOnaySecimi(OnaySecimiAc(YukTablosu::kKrmListeAdi, istek.haklar));
    return form;
  });
}

}  // namespace SerbestListeEkranlari
