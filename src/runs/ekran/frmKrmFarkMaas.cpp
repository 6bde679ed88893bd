#include "runs/ekran/frmKrmFarkMaas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "engine/HesapAyarlari.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "runs/FarkKurulumu.h"
#include "runs/ekran/FarkBilesenleri.h"
#include "runs/ekran/HesapDugmeleri.h"
#include "runs/ekran/HesapFormu.h"
#include "shell/AyDegisimi.h"

using namespace HesapEkrani;

frmKrmFarkMaas::frmKrmFarkMaas(const EkranIstegi& istek, QWidget* parent)
    : KurumHesapFormu(istek, kAd, kBaslik, parent) {
  Kabuk::AyaBagli(this, Kabuk::AyTuru::TakvimAyi);  // the working month's periods, calendar months only
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);
  auto* sol = new QVBoxLayout;
  sol->addWidget(fraKurum_, 1);
  sol->addWidget(fraIsaret_, 0, Qt::AlignLeft);
  ust->addLayout(sol, 1);

  QPushButton *hesap = nullptr, *sil = nullptr;
  QGroupBox* fraIslem = dugmeGrubu(this, QStringLiteral("fraIslem"), QString(),
                                   {{QStringLiteral("Cmd_Hesap"), QStringLiteral("Fark Hesapla (F4)"), &hesap},
                                    {QStringLiteral("cmdHesapSil"), QStringLiteral("Fark Hesabı İptal Et"), &sil}});
  QPushButton *parametre = nullptr, *katsayiDugmesi = nullptr, *kalemler = nullptr;
  QGroupBox* fraParametreler =
      dugmeGrubu(this, QStringLiteral("fraParametreler"), QString(),
                 {{QStringLiteral("Cmd_Hsp_Parametre"), QStringLiteral("Hesaplama Parametreleri"), &parametre},
                  {QStringLiteral("Command3"), QStringLiteral("Fark Maaş Katsayıları"), &katsayiDugmesi},
                  {QStringLiteral("CmdAccountShow"), QStringLiteral("Hesaba Girecek Kalemler"), &kalemler}});
  auto* fraCikis = new QGroupBox(this);
  fraCikis->setObjectName(QStringLiteral("fraCikis"));
  auto* c = new QVBoxLayout(fraCikis);
  c->addWidget(cikis_);

  const QList<QWidget*> anaAlan{fraKurum_, fraIsaret_, fraParametreler, fraIslem, fraCikis};
  katsayilar_ = new KatsayiPaneli(this, anaAlan, [this] { return yazmaHakki(); });
  fark_ = new FarkSecimi(this, katsayilar_);
  auto* sag = new QVBoxLayout;
  sag->addWidget(fark_);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(fraIslem);
  dugmeler->addWidget(fraParametreler);
  dugmeler->addStretch(1);
  dugmeler->addWidget(fraCikis, 0, Qt::AlignBottom);
  sag->addLayout(dugmeler);
  sag->addStretch(1);
  ust->addLayout(sag);
  ana->addWidget(ilerleme_);

  kalemler_ = new KalemPaneli(this, anaAlan, vspKurumlar_);
  calistirici_->setKilitlenecekler({fraKurum_, fraIsaret_, fraParametreler, fraIslem, fark_});
  komutlar_.calistir(QStringLiteral("KurumYukle"), [this] {
    kalemler_->yukle(durum().donem, Hesaplama::HesapTuru::Fark, durum().AktifAy);
    fark_->doldur(durum().BordroDb, durum().AktifAy);
  });

  connect(hesap, &QPushButton::clicked, this, &frmKrmFarkMaas::Cmd_Hesap_Click);
  connect(sil, &QPushButton::clicked, this, &frmKrmFarkMaas::cmdHesapSil_Click);
  connect(kalemler, &QPushButton::clicked, this, [this, kalemler] { kalemler_->ac(kalemler); });
  connect(katsayiDugmesi, &QPushButton::clicked, this, [this, katsayiDugmesi] { katsayilar_->ac(katsayiDugmesi); });
  acici_.dugmeyiBagla(parametre, QStringLiteral("Frm_Hesaplama_Prmtr"));
  davranis_->bindKey(QKeyCombination(Qt::Key_F4), hesap);
  davranis_->setEscapeHandler([this] {
    if (kalemler_->acik())
      kalemler_->kapat();
    else if (katsayilar_->acik())
      katsayilar_->kapat();
    else
      cikis_->click();
  });
}

void frmKrmFarkMaas::Cmd_Hesap_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  const Durum& d = durum();
  const int m = d.AktifAy;
  const int k = fark_->farkNo();
  if (m < 1 || m > 12) return;
  MaasHesabi::Gunler g;
  if (const auto hata = MaasHesabi::GunHatasi(fark_->gunKutusu()->text(), fark_->ayGunuKutusu()->text(), &g)) {
    mvx::ui::warning(*hata, kKutuBasligi, this);
    return;
  }
  const QList<MaasHesabi::Kurum> kurumlar = isaretliKurumlar();
  if (kurumlar.isEmpty()) {
    mvx::ui::error(QStringLiteral("Hesap yapılacak kurum seçmediniz."), QStringLiteral("UYARI"), this);
    return;
  }
  // Asked before anything is written: the coefficients and items below are saved for the run.
  if (!duzeltmeleriSor(Hesaplama::HesapTuru::Fark, k + 12, m)) return;
  FarkMaas::KurulumIstegi kurulum;
  kurulum.farkNo = k;
  kurulum.esasAy = m;
  kurulum.aciklama = fark_->aciklama();
  kurulum.gun = g.odenecek;
  kurulum.katsayilar = katsayilar_->katsayilar();
  MaasHesabi::HesapIstegi hesap;
  hesap.odenecekGun = g.odenecek;
  hesap.ayinGunu = g.ayinGunu;
  hesap.kalemler = kalemler_->kalemler();
  const bool tamam = komutlar_.calistir(QStringLiteral("Cmd_Hesap_Click"), [&] {
    // The coefficients are kept as those last saved in the chosen institution; every ticked
    // institution keeps the items chosen here in its own file.
    FarkMaas::KatsayilariKaydet(d.BordroDb, FarkMaas::KatsayiHedefi::Fark, 0, kurulum.katsayilar);
    kalemler_->kaydet(d.donem, Hesaplama::HesapTuru::Fark);
    for (const MaasHesabi::Kurum& kurum : kurumlar) {
      Donem kd;
      kd.ProgramYolu = d.ProgramYolu;
      kd.KurumNo = kurum.no;
      kd.CalismaYili = d.CalismaYili;
      kalemler_->kaydet(kd, Hesaplama::HesapTuru::Fark);  // a missing folder is passed over
    }
  });
  if (!tamam) return;
  kurumlarIcinBaslat(
      QStringLiteral("Cmd_Hesap_Click"),
      [kurulum, hesap](const Donem& kd, mvx::liste::ListeIlerleme& ilerleme) {
        return FarkMaas::KurumFarkHesabi(kd, kurulum, hesap, ilerleme);
      },
      [this](const MaasHesabi::TopluRapor& rapor) {
        RaporGoster(MaasHesabi::TopluRaporMetni(rapor), this);
        komutlar_.calistir(QStringLiteral("FarkBilgileriniDoldur"), [this] { fark_->genelBakisiYenile(durum().BordroDb); });
      },
      MaasHesabi::KurumSayaci::BununlaBirlikte);
}

void frmKrmFarkMaas::cmdHesapSil_Click() {
  const int k = fark_->farkNo();
  sonuclariSil(k + 12, QStringLiteral("İşaretli Kurumların ") + FarkMaas::FarkAdi(k) +
                           QStringLiteral(" hesaplarını silmek istediğinizden emin misiniz?"));
}
