/*
 * Builds the screen for calculating part of a month and starts its two background jobs. The
 * constructor lays out the boxes and buttons, loads the persons and items of the active month, and
 * ties buttons and keys to the slots. Cmd_Hesap_Click collects the items, the ticked persons, the
 * two day counts and the check box into one request for hesapBaslat. cmdHesapSil_Click hands
 * iptalBaslat a selection that covers partial-month results. Both slots return at once while a job
 * is running or without the write right.
 */
#include "runs/ekran/Form_Kistel_Hesabi.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "engine/Hesaplama.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "runs/ekran/HesapDugmeleri.h"
#include "shell/AyDegisimi.h"

using namespace HesapEkrani;

namespace {
KisiSecimiAdlari kistelAdlari() {
  KisiSecimiAdlari a;
  a.satirBoya = true;
  a.sadeceRakam = true;
  return a;
}
}  // namespace

// The widgets come first because the items panel, the lock list and the loading command below all
// work on them. The signals are connected last, after the boxes have their starting values.
Form_Kistel_Hesabi::Form_Kistel_Hesabi(const EkranIstegi& istek, QWidget* parent)
    : HesapFormu(istek, kAd, kBaslik, Hesaplama::HesapTuru::Kistel, kistelAdlari(), false, parent) {
  Kabuk::AyaBagli(this, Kabuk::AyTuru::TakvimAyi);  // the persons of the working month, calendar months only
  auto* sag = new QVBoxLayout;
  QGroupBox* gunler = kutuGrubu(this, QStringLiteral("fraGunler"), QString(),
                                {{QStringLiteral("Txt_FarkGun"), QStringLiteral(" Kaç Günlük"), &Txt_FarkGun_, 3},
                                 {QStringLiteral("Txt_AyGun"), QStringLiteral(" Aydaki Gün Sayısı"), &Txt_AyGun_, 3}});
  agiGvdenBuyukseKontroluYapma_ = new QCheckBox(QStringLiteral("AGI ve GV kontrolu yapma"), gunler);
  agiGvdenBuyukseKontroluYapma_->setObjectName(QStringLiteral("agiGvdenBuyukseKontroluYapma"));
  static_cast<QFormLayout*>(gunler->layout())->addRow(agiGvdenBuyukseKontroluYapma_);
  rakamKutusu(Txt_FarkGun_, 2);
  rakamKutusu(Txt_AyGun_, 2);
  sag->addWidget(gunler);
  QPushButton *hesap = nullptr, *sil = nullptr, *sonuc = nullptr, *kalemler = nullptr, *parametre = nullptr,
              *katsayilar = nullptr;
  sag->addWidget(dugmeGrubu(this, QStringLiteral("fraHesap"), QString(),
                            {{QStringLiteral("Cmd_Hesap"), QStringLiteral("Hesapla"), &hesap},
                             {QStringLiteral("cmdHesapSil"), QStringLiteral("Kıstel Hesabı İptal Et"), &sil},
                             {QStringLiteral("Cmd_Hesaplama_Sonuc"), QStringLiteral("Hesaplama Sonucu (F8)"), &sonuc},
                             {QStringLiteral("CmdAccountShow"), QStringLiteral("Hesaba Girecek Kalemler (F9)"), &kalemler},
                             {QStringLiteral("Cmd_Hsp_Parametre"), QStringLiteral("Maaş Hesabı Parametreleri"), &parametre},
                             {QStringLiteral("cmdKatsayilar"), QStringLiteral("Maaş Katsayıları"), &katsayilar}}));
  QPushButton *bordro = nullptr, *nakit = nullptr, *diger = nullptr;
  sag->addWidget(dugmeGrubu(this, QStringLiteral("fraListeler"), QStringLiteral("Maaş Listeleri"),
                            {{QStringLiteral("cmdBordro"), QStringLiteral("Maaş Bordrosu"), &bordro},
                             {QStringLiteral("cmdNakitFisi"), QStringLiteral("Nakit Fişi"), &nakit},
                             {QStringLiteral("cmdDigerListeler"), QStringLiteral("Diğer Maaş Listeleri"), &diger}}));
  sag->addStretch(1);
  auto* fraCikis = new QGroupBox(this);
  fraCikis->setObjectName(QStringLiteral("fraCikis"));
  auto* c = new QVBoxLayout(fraCikis);
  c->addWidget(cikisDugmesi(QStringLiteral("Command2"), QStringLiteral("Çı&kış (Esc)")));
  sag->addWidget(fraCikis);
  duzenKur(sag);

  kalemPaneliYap({kisiler_->izgaraCercevesi(), kisiler_->aralikCercevesi(), kisiler_->isaretCercevesi()});
  // Everything named here is handed to the runner to be locked. The exit button is left out of the
  // list.
  calistirici_->setKilitlenecekler({kisiler_->izgaraCercevesi(), kisiler_->aralikCercevesi(),
                                    kisiler_->isaretCercevesi(), gunler, hesap, sil, sonuc, kalemler, parametre,
                                    katsayilar, bordro, nakit, diger});

  komutlar_.calistir(QStringLiteral("Form:Load"), [this] {
    const Durum& d = durum();
    // The numbering of the month is read and given to the picker before the persons are filled in.
    // Keep this order, so that the numbers in the list are not older than the numbering they are
    // checked with.
    kisiler_->yuklemeAyarla(Numaralama::AyYukle(d.BordroDb, d.AktifAy));
    kisiler_->doldur(MaasHesabi::AyinKisileri(d.donem, d.AktifAy));
    Txt_AyGun_->setText(QString::number(MGenel::AyinGunSayisi(d.AktifAy, d.CalismaTarihi.year())));
    // A starting value that the user may overwrite. GunHatasi judges both day boxes when the
    // calculation is started.
    Txt_FarkGun_->setText(QStringLiteral("14"));
    kalemler_->yukle(d.donem, tur_, d.AktifAy);
  });

  connect(hesap, &QPushButton::clicked, this, &Form_Kistel_Hesabi::Cmd_Hesap_Click);
  connect(sil, &QPushButton::clicked, this, &Form_Kistel_Hesabi::cmdHesapSil_Click);
  connect(kalemler, &QPushButton::clicked, this, [this, kalemler] { kalemler_->ac(kalemler); });
  acici_.dugmeyiBagla(parametre, QStringLiteral("Frm_Hesaplama_Prmtr"));
  acici_.dugmeyiBagla(katsayilar, QStringLiteral("frmMaasKatsayilari"));
  acici_.dugmeyiBagla(bordro, QStringLiteral("frmGenelMaasBordrosu"));
  acici_.dugmeyiBagla(nakit, QStringLiteral("frmGenelNakitFisi"), {{QStringLiteral("bytSSK"), 0}});
  acici_.dugmeyiBagla(diger, QStringLiteral("frmTopluListeleme"), {}, false);
  // The day boxes and the check box are read when the result is opened, so it gets what the screen
  // shows at that moment, not what the last run used. An empty day box is passed on as 0, because
  // toInt gives 0 for text that is no number.
  const auto sonucuAc = [this](int satir) {
    SonucIstegi i;
    i.ay = durum().AktifAy;
    i.ayGun = Txt_AyGun_->text().toInt();
    i.farkGun = Txt_FarkGun_->text().toInt();
    i.agiGvKontroluYapma = agiGvdenBuyukseKontroluYapma_->isChecked();
    sonucAc(satir, i);
  };
  sonuc->setEnabled(Ekranlar::Kayitli(kSonucEkrani));
  // The button opens the result of the grid's active row, while the picker's signal below brings
  // its own row.
  connect(sonuc, &QPushButton::clicked, this, [this, sonucuAc] { sonucuAc(kisiler_->izgara()->activeRow()); });
  connect(kisiler_, &KisiSecimi::kisiSecildi, this, sonucuAc);
  davranis_->bindKey(QKeyCombination(Qt::Key_F3), sil);
  davranis_->bindKey(QKeyCombination(Qt::Key_F4), hesap);
  davranis_->bindKey(QKeyCombination(Qt::Key_F8), sonuc);
  davranis_->bindKey(QKeyCombination(Qt::Key_F9), kalemler);
}

void Form_Kistel_Hesabi::Cmd_Hesap_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  // A failed save of the item choice only warns. The run goes on, because the request takes the
  // items from the panel and not from the file.
  if (QString neden; !kalemler_->kaydet(durum().donem, tur_, &neden))
    mvx::ui::warning(QStringLiteral("Hesaba girecek kalemler dosyaya kaydedilemedi.") +
                         (neden.isEmpty() ? QString() : u'\n' + neden),
                     {}, this);
  MaasHesabi::HesapIstegi istek;
  istek.tur = tur_;
  istek.ay = durum().AktifAy;
  istek.kisiler = kisiler_->isaretliKisiler();
  // With nobody ticked the slot ends without a message. The item choice has already been saved by
  // then.
  if (istek.kisiler.isEmpty()) return;
  MaasHesabi::Gunler g;
  // GunHatasi either returns the text of an error or fills g, so g is read only after this test
  // has passed.
  if (const auto hata = MaasHesabi::GunHatasi(Txt_FarkGun_->text(), Txt_AyGun_->text(), &g)) {
    mvx::ui::warning(*hata, kKutuBasligi, this);
    return;
  }
  istek.odenecekGun = g.odenecek;
  istek.ayinGunu = g.ayinGunu;
  istek.agiGvKontroluYapma = agiGvdenBuyukseKontroluYapma_->isChecked();
  istek.kalemler = kalemler_->kalemler();
  // The request is moved away here and must not be used afterwards.
  hesapBaslat(std::move(istek));
}

void Form_Kistel_Hesabi::cmdHesapSil_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  HesapIptali::Secim s;
  // The month is read once into the selection, and the question names that same month.
  s.ay = durum().AktifAy;
  s.kistel = true;
  iptalBaslat(s,
              QStringLiteral("İşaretli Personellerin ") + Module_Ortak::AyAdiGetir(s.ay) +
                  QStringLiteral(" hesaplarını silmek istediğinizden emin misiniz?"),
              QStringLiteral("Silme İşlemi Tamamlandı !"));
}
