#include "runs/ekran/frmKrmNormalMaas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "runs/ekran/HesapDugmeleri.h"
#include "runs/ekran/HesapFormu.h"
#include "shell/AyDegisimi.h"

using namespace HesapEkrani;

frmKrmNormalMaas::frmKrmNormalMaas(const EkranIstegi& istek, QWidget* parent)
    : KurumHesapFormu(istek, kAd, kBaslik, parent) {
  Kabuk::AyaBagli(this);  // the working month's items and run
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);
  auto* sol = new QVBoxLayout;
  sol->addWidget(fraKurum_, 1);
  sol->addWidget(fraIsaret_, 0, Qt::AlignLeft);
  ust->addLayout(sol, 1);

  auto* sag = new QVBoxLayout;
  QPushButton *hesap = nullptr, *sil = nullptr;
  QGroupBox* fraIslem = dugmeGrubu(this, QStringLiteral("fraIslem"), QString(),
                                   {{QStringLiteral("Cmd_Hesap"), QStringLiteral("Maaş Hesapla (F4)"), &hesap},
                                    {QStringLiteral("cmdHesapSil"), QStringLiteral("Maaş Hesabı İptal Et"), &sil}});
  QPushButton *kalemler = nullptr, *parametre = nullptr, *katsayilar = nullptr;
  QGroupBox* fraParametreler =
      dugmeGrubu(this, QStringLiteral("fraParametreler"), QString(),
                 {{QStringLiteral("CmdAccountShow"), QStringLiteral("Hesaba Girecek Kalemler"), &kalemler},
                  {QStringLiteral("Cmd_Hsp_Parametre"), QStringLiteral("Hesaplama Parametreleri"), &parametre},
                  {QStringLiteral("cmdKatsayilar"), QStringLiteral("Maaş Katsayıları"), &katsayilar}});
  auto* fraCikis = new QGroupBox(this);
  fraCikis->setObjectName(QStringLiteral("fraCikis"));
  auto* c = new QVBoxLayout(fraCikis);
  c->addWidget(cikis_);
  sag->addWidget(fraIslem);
  sag->addWidget(fraParametreler);
  sag->addStretch(1);
  sag->addWidget(fraCikis);
  ust->addLayout(sag);
  ana->addWidget(ilerleme_);

  kalemler_ = new KalemPaneli(this, {fraKurum_, fraIsaret_, fraParametreler, fraIslem, fraCikis}, vspKurumlar_);
  calistirici_->setKilitlenecekler({fraKurum_, fraIsaret_, fraParametreler, fraIslem});
  komutlar_.calistir(QStringLiteral("KurumYukle"),
                     [this] { kalemler_->yukle(durum().donem, Hesaplama::HesapTuru::Normal, durum().AktifAy); });

  connect(hesap, &QPushButton::clicked, this, &frmKrmNormalMaas::Cmd_Hesap_Click);
  connect(sil, &QPushButton::clicked, this, &frmKrmNormalMaas::cmdHesapSil_Click);
  connect(kalemler, &QPushButton::clicked, this, [this, kalemler] { kalemler_->ac(kalemler); });
  acici_.dugmeyiBagla(parametre, QStringLiteral("Frm_Hesaplama_Prmtr"));
  acici_.dugmeyiBagla(katsayilar, QStringLiteral("frmMaasKatsayilari"));
  davranis_->bindKey(QKeyCombination(Qt::Key_F4), hesap);
}

void frmKrmNormalMaas::Cmd_Hesap_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  if (durum().AktifAy < 1 || durum().AktifAy > 12) {
    mvx::ui::warning(QStringLiteral("Normal maaş hesabı için çalışılan ay OCAK ile ARALIK arasında olmalıdır."),
                     kKutuBasligi, this);
    return;
  }
  if (!kalemler_->kaydet(durum().donem, Hesaplama::HesapTuru::Normal))
    mvx::ui::warning(QStringLiteral("Hesaba girecek kalemler dosyaya kaydedilemedi."), {}, this);
  if (isaretliKurumlar().isEmpty()) {
    mvx::ui::error(QStringLiteral("Hesap yapılacak kurum seçmediniz."), QStringLiteral("UYARI"), this);
    return;
  }
  if (!duzeltmeleriSor(Hesaplama::HesapTuru::Normal, durum().AktifAy)) return;
  // The institutions are separate databases: several are calculated at once, each thread with a
  // promotion calculator of its own; the report is the one-thread loop's.
  QList<std::shared_ptr<Hesaplama::TerfiHesaplayici>> terfiler;
  for (int i = isParcacigiSayisi(int(isaretliKurumlar().size())); i > 0; --i)
    terfiler << MaasHesabi::TerfiHesaplayiciYap();
  kurumlarIcinBaslat(
      QStringLiteral("Cmd_Hesap_Click"),
      [terfiler](const Donem& secili, const QList<MaasHesabi::Kurum>& kurumlar,
                 const MaasHesabi::KurumHazirlayici& hazirla, mvx::liste::ListeIlerleme& ilerleme,
                 const MaasHesabi::HazirMi& hazirMi) {
        return MaasHesabi::KurumlarNormalHesabi(secili, kurumlar, hazirla, terfiler, ilerleme, hazirMi);
      },
      [this](const MaasHesabi::TopluRapor& rapor) { RaporGoster(MaasHesabi::TopluRaporMetni(rapor), this); });
}

void frmKrmNormalMaas::cmdHesapSil_Click() {
  const int ay = durum().AktifAy;
  sonuclariSil(ay, QStringLiteral("İşaretli Kurumların ") + Module_Ortak::AyAdiGetir(ay) +
                       QStringLiteral(" ayı hesaplarını silmek istediğinizden emin misiniz?"));
}
