/*
 * Builds the difference pay screen and starts its calculation and cancellation. A calculation
 * checks the days, saves coefficients and items, asks about older results of unticked persons, and
 * then passes two requests on: one sets the period up, the other calculates it for the ticked
 * persons. The setup runs as the preparation step of the background run, ahead of the calculation.
 * The period number chosen on the screen becomes a month index by adding 12, and that index is
 * used for calculating, cancelling and showing results alike.
 */
#include "runs/ekran/frmFarkMaas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "runs/FarkKurulumu.h"
#include "runs/ekran/FarkBilesenleri.h"
#include "runs/ekran/HesapDugmeleri.h"
#include "shell/AyDegisimi.h"
#include "constants/SabitBilgileri.h"

using namespace HesapEkrani;

namespace {
// These are the object names given to the parts of the person selection, which the base form
// builds.
KisiSecimiAdlari farkMaasAdlari() {
  KisiSecimiAdlari a;
  a.izgara = QStringLiteral("vspPersonel");
  a.baslangic = QStringLiteral("txtPersonelBaslangic");
  a.bitis = QStringLiteral("txtPersonelBitis");
  a.okBaslangic = QStringLiteral("UpDown2");
  a.okBitis = QStringLiteral("UpDown3");
  a.cerceve = QStringLiteral("fraAralik");
  return a;
}
}  // namespace

frmFarkMaas::frmFarkMaas(const EkranIstegi& istek, QWidget* parent)
    : HesapFormu(istek, kAd, kBaslik, Hesaplama::HesapTuru::Fark, farkMaasAdlari(), false, parent) {
  Kabuk::AyaBagli(this, Kabuk::AyTuru::TakvimAyi);  // the persons of the working month, calendar months only
  // fraParametre: the period, the overview, and the buttons of the calculation and the lists.
  auto* fraParametre = new QGroupBox(this);
  fraParametre->setObjectName(QStringLiteral("fraParametre"));
  auto* p = new QVBoxLayout(fraParametre);
  // dugmeGrubu writes the created buttons through the addresses in its list, so these pointers can
  // be used only after the calls.
  QPushButton *sonuc = nullptr, *kalemler = nullptr, *katsayiDugmesi = nullptr;
  QGroupBox* hesaplama =
      dugmeGrubu(fraParametre, QStringLiteral("fraHesaplama"), QStringLiteral("Hesaplama"),
                 {{QStringLiteral("Cmd_Hesaplama_Sonuc"), QStringLiteral("Hesaplama Sonucu"), &sonuc},
                  {QStringLiteral("CmdAccountShow"), QStringLiteral("Hesaba Girecek Kalemler"), &kalemler},
                  {QStringLiteral("cmdKatsayilar"), QStringLiteral("Fark Maaş Katsayıları"), &katsayiDugmesi}});
  QPushButton *bordro = nullptr, *nakit = nullptr, *diger = nullptr;
  QGroupBox* listeler = dugmeGrubu(fraParametre, QStringLiteral("fraListeler"), QStringLiteral("Fark Listeleri"),
                                   {{QStringLiteral("cmdBordro"), QStringLiteral("Maaş Bordrosu"), &bordro},
                                    {QStringLiteral("cmdNakitFisi"), QStringLiteral("Nakit Fişi"), &nakit},
                                    {QStringLiteral("cmdDigerListeler"), QStringLiteral("Diğer Maaş Listeleri"), &diger}});
  QPushButton *hesap = nullptr, *sil = nullptr;
  QGroupBox* fraHesap = dugmeGrubu(this, QStringLiteral("fraHesap"), QString(),
                                   {{QStringLiteral("Cmd_Hesap"), QStringLiteral("Fark Hesapla"), &hesap},
                                    {QStringLiteral("cmdHesapSil"), QStringLiteral("Fark Hesabı İptal Et"), &sil}});
  auto* fraCikis = new QGroupBox(this);
  fraCikis->setObjectName(QStringLiteral("fraCikis"));
  auto* c = new QVBoxLayout(fraCikis);
  c->addWidget(cikisDugmesi(QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)")));

  // The widgets of the main area, handed to both the coefficient panel and the items panel.
  const QList<QWidget*> anaAlan{kisiler_->izgaraCercevesi(), fraParametre, fraHesap, kisiler_->isaretCercevesi(),
                                kisiler_->aralikCercevesi(), fraCikis};
  // The coefficient panel comes first because FarkSecimi takes a pointer to it. That is also why
  // the period selection is added to the layout after the button groups were created.
  katsayilar_ = new KatsayiPaneli(this, anaAlan, [this] { return yazmaHakki(); });
  fark_ = new FarkSecimi(fraParametre, katsayilar_);
  p->addWidget(fark_);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(hesaplama);
  dugmeler->addWidget(listeler);
  dugmeler->addStretch(1);
  p->addLayout(dugmeler);
  auto* sag = new QVBoxLayout;
  sag->addWidget(fraParametre);
  auto* altSag = new QHBoxLayout;
  altSag->addWidget(fraHesap);
  altSag->addStretch(1);
  altSag->addWidget(fraCikis);
  sag->addLayout(altSag);
  sag->addStretch(1);
  duzenKur(sag);

  // This has to come before the load below, which fills the items panel.
  kalemPaneliYap(anaAlan);
  // fraCikis is left out on purpose: the exit button has to stay usable while a run is on.
  calistirici_->setKilitlenecekler({kisiler_->izgaraCercevesi(), fraParametre, fraHesap, kisiler_->isaretCercevesi(),
                                    kisiler_->aralikCercevesi()});

  // Everything is read for the active month in one command, so a failure in one step also skips
  // the steps after it.
  komutlar_.calistir(QStringLiteral("PersonelYukle"), [this] {
    const Durum& d = durum();
    kisiler_->yuklemeAyarla(Numaralama::AyYukle(d.BordroDb, d.AktifAy));
    kisiler_->doldur(MaasHesabi::FarkKisileri(d.donem, d.AktifAy), true);
    kalemler_->yukle(d.donem, tur_, d.AktifAy);
    fark_->doldur(d.BordroDb, d.AktifAy);
  });

  connect(hesap, &QPushButton::clicked, this, &frmFarkMaas::Cmd_Hesap_Click);
  connect(sil, &QPushButton::clicked, this, &frmFarkMaas::cmdHesapSil_Click);
  connect(kalemler, &QPushButton::clicked, this, [this, kalemler] { kalemler_->ac(kalemler); });
  connect(katsayiDugmesi, &QPushButton::clicked, this, [this, katsayiDugmesi] { katsayilar_->ac(katsayiDugmesi); });
  acici_.dugmeyiBagla(bordro, QStringLiteral("frmGenelMaasBordrosu"));
  acici_.dugmeyiBagla(nakit, QStringLiteral("frmGenelNakitFisi"), {{QStringLiteral("bytSSK"), 0}});
  acici_.dugmeyiBagla(diger, QStringLiteral("frmTopluListeleme"), {}, false);
  // Opens the result of the person in the given row, for the period and days now on the screen.
  // Period 3 is asked for as month index 15; a day box without a number gives 0.
  const auto sonucuAc = [this](int satir) {
    SonucIstegi i;
    i.ay = fark_->farkNo() + 12;
    i.ayGun = fark_->ayGunuKutusu()->text().toInt();
    i.farkGun = fark_->gunKutusu()->text().toInt();
    sonucAc(satir, i);
  };
  // The button is dead when no results screen is registered under that name.
  sonuc->setEnabled(Ekranlar::Kayitli(kSonucEkrani));
  connect(sonuc, &QPushButton::clicked, this, [this, sonucuAc] { sonucuAc(kisiler_->izgara()->activeRow()); });
  connect(kisiler_, &KisiSecimi::kisiSecildi, this, sonucuAc);
  // Replaces the escape handling with one that knows both panels: an open items panel closes
  // first, then an open coefficient panel, and only with both closed does Escape act as the exit
  // button.
  davranis_->setEscapeHandler([this] {
    if (kalemler_->acik()) {
      kalemler_->kapat();
    } else if (katsayilar_->acik()) {
      katsayilar_->kapat();
    } else {
      cikis_->click();
    }
  });
}

// The order is cheap checks first, then saving, then the questions, and the background run last.
// Each return before hesapBaslat leaves the period's setup and results untouched, though
// coefficients and items may already be saved by then.
void frmFarkMaas::Cmd_Hesap_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  const Durum& d = durum();
  const int m = d.AktifAy;
  const int k = fark_->farkNo();
  // Only a calendar month can be the base of a difference period.
  if (m < 1 || m > 12) return;
  MaasHesabi::Gunler g;
  // Checks both day texts and fills g; the numbers in g are used only when no error came back.
  if (const auto hata = MaasHesabi::GunHatasi(fark_->gunKutusu()->text(), fark_->ayGunuKutusu()->text(), &g)) {
    mvx::ui::warning(*hata, kKutuBasligi, this);
    return;
  }
  // Stays false unless the query finds the month's constants; it is filled in the same command
  // that saves the coefficients.
  bool sabitVar = false;
  if (!komutlar_.calistir(QStringLiteral("Cmd_Hesap_Click"), [&] {
        // The coefficients of the screen are kept as those last saved.
        FarkMaas::KatsayilariKaydet(d.BordroDb, FarkMaas::KatsayiHedefi::Fark, 0, katsayilar_->katsayilar());
        sabitVar = Sabitler::SabitBilgileriVarMi(d.BordroDb, m);
      }))
    return;
  // A failed save only warns. The run goes on, because it takes the items from the panel and not
  // from the saved file.
  if (QString neden; !kalemler_->kaydet(d.donem, tur_, &neden))
    mvx::ui::warning(QStringLiteral("Hesaba girecek kalemler dosyaya kaydedilemedi.") +
                         (neden.isEmpty() ? QString() : u'\n' + neden),
                     {}, this);
  // Without the constants of the base month there is nothing to calculate from, so the run ends
  // here with a message.
  if (!sabitVar) {
    mvx::ui::MessageRequest r;
    r.text = Module_Ortak::AyAdiGetir(m) + kSabitYok;
    mvx::ui::showMessage(r, this);
    return;
  }

  // Two requests are filled from the same choices. With period 2 and active month 5, the setup
  // gets farkNo 2 and esasAy 5, and the calculation gets ay 14 and esasAy 5.
  FarkMaas::KurulumIstegi kurulum;
  kurulum.farkNo = k;
  kurulum.esasAy = m;
  kurulum.aciklama = fark_->aciklama();
  kurulum.gun = g.odenecek;
  kurulum.katsayilar = katsayilar_->katsayilar();
  MaasHesabi::HesapIstegi istek;
  istek.tur = tur_;
  istek.ay = k + 12;
  istek.esasAy = m;
  istek.odenecekGun = g.odenecek;
  istek.ayinGunu = g.ayinGunu;
  istek.kalemler = kalemler_->kalemler();
  istek.kisiler = kisiler_->isaretliKisiler();

  // Results of the period left from an earlier run of persons who are not calculated now.
  QList<qint32> kalacaklar;
  // The numbers of the ticked persons. They are left out of the count of old results and, after a
  // Yes, are the ones whose results are kept.
  for (const MaasHesabi::HesapKisisi& x : istek.kisiler) kalacaklar << x.no;
  qint64 eski = 0;
  if (!komutlar_.calistir(QStringLiteral("Cmd_Hesap_Click"),
                          [&] { eski = FarkMaas::EskiHesapSayisi(d.BordroDb, k, kalacaklar); }))
    return;
  // Yes has the setup delete the old results of the other persons, No calculates and leaves them,
  // Cancel gives the run up. Cancel is the default, so a hasty Enter changes nothing.
  if (eski > 0) {
    mvx::ui::MessageRequest r;
    r.text = QStringLiteral("%1 için bu hesapta işaretli olmayan %2 personelin daha önce yapılmış fark hesabı var.\n"
                            "Bu hesaplar yeni fark bilgileriyle uyuşmayacak. Silinsinler mi?")
                 .arg(FarkMaas::FarkAdi(k))
                 .arg(eski);
    r.title = kSoruBasligi;
    r.icon = mvx::ui::Icon::Question;
    r.buttons = mvx::ui::Buttons::YesNoCancel;
    r.defaultAnswer = mvx::ui::Answer::Cancel;
    const mvx::ui::Answer cevap = mvx::ui::showMessage(r, this);
    if (cevap == mvx::ui::Answer::Cancel) return;
    // These two fields are filled only for a Yes; left empty, they tell the setup not to delete.
    if (cevap == mvx::ui::Answer::Yes) {
      kurulum.eskiHesaplarinKalacaklari = kalacaklar;
      kurulum.yukleme = kisiler_->yukleme();
    }
  }

  ilerleme_->kisiEtiketi()->setText(QStringLiteral("Sabit Bilgiler Aktarılıyor"));
  // The last function prepares the period before the persons are calculated, and the one before it
  // refreshes the overview at the end. kurulum is captured by value because this method returns
  // while the run goes on.
  hesapBaslat(
      std::move(istek), {},
      [this](const MaasHesabi::HesapRaporu&) {
        komutlar_.calistir(QStringLiteral("FarkBilgileriniDoldur"), [this] { fark_->genelBakisiYenile(durum().BordroDb); });
      },
      [kurulum, ilerleme = &calistirici_->ilerleme()](const Donem& donem) {
        // Set again from the run through the progress object, since the worker must not touch the
        // label itself; the text is cleared when the setup is done.
        ilerleme->kisi(QStringLiteral("Sabit Bilgiler Aktarılıyor"), 0);
        FarkMaas::FarkHazirla(donem, kurulum);
        ilerleme->kisi(QString(), 0);
      });
}

// Cancels the results of the chosen period for the ticked persons; the question and the run are
// left to iptalBaslat.
void frmFarkMaas::cmdHesapSil_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  const int k = fark_->farkNo();
  HesapIptali::Secim s;
  // For period 2 both fields get 14, and no other kind of result is selected.
  s.ay = k + 12;
  s.farkAylari = {k + 12};
  iptalBaslat(s,
              QStringLiteral("İşaretli Personellerin ") + Module_Ortak::AyAdiGetir(durum().AktifAy) +
                  QStringLiteral(" hesaplarını silmek istediğinizden emin misiniz?"),
              QStringLiteral("Silme İşlemi Tamamlandı !"));
}
