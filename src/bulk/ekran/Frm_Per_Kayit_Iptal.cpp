#include "bulk/ekran/Frm_Per_Kayit_Iptal.h"

#include "common/ekran/CakismaSorusu.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bulk/ekran/TopluEkranOrtak.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "common/ArkaPlanIsi.h"
#include "runs/ekran/HesapBilesenleri.h"
#include "shell/AyDegisimi.h"
#include "common/AyKisiSatirlari.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {
enum IptalSutunu { iNo = 1, iAd, iSec };
}  // namespace

Frm_Per_Kayit_Iptal::Frm_Per_Kayit_Iptal(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), tablo_(0, iSec), silinenler_(0, iAd),
      secim_(tablo_, iSec) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("Personel Kayıt İptali")));

  auto etiket = [](QWidget* ust, const QString& ad, const QString& metin) {
    auto* l = new QLabel(metin, ust);
    l->setObjectName(ad);
    l->setWordWrap(true);
    return l;
  };
  auto* uyarilar = new QGroupBox(QStringLiteral("UYARILAR"), this);
  uyarilar->setObjectName(QStringLiteral("fraUyarilar"));
  auto* ud = new QVBoxLayout(uyarilar);
  ud->addWidget(etiket(uyarilar, QStringLiteral("lblUyari1"),
                       QStringLiteral("İptal işlemi yapıldığında işaretlenen personellerin tamamı iptal edilir ve iptal "
                                      "edilen personellerle ilgili üzerinde çalıştığınız yıla ait bütün kayıtlar yok edilir. ")));
  ud->addWidget(etiket(uyarilar, QStringLiteral("lblUyari2"),
                       QStringLiteral("İptal işleminden önce, mutlaka YEDEK alın ve programlarda kimsenin çalışmadığına "
                                      "emin olunuz.")));
  auto* aciklamalar = new QGroupBox(QStringLiteral("AÇIKLAMALAR"), this);
  aciklamalar->setObjectName(QStringLiteral("fraAciklamalar"));
  auto* ad = new QVBoxLayout(aciklamalar);
  ad->addWidget(etiket(aciklamalar, QStringLiteral("lblAciklama1"),
                       QStringLiteral("Silinecek personelleri \"Seçim\" listesinde işaretleyip \"İşaretlenen Personelleri "
                                      "İptal Et\" düğmesine basınız; işaretlenen personeller kontrol için listelenir.")));
  ad->addWidget(etiket(aciklamalar, QStringLiteral("lblAciklama2"),
                       QStringLiteral("Yanlış işaretleme varsa \"Vazgeç\" ile geri dönüp düzeltiniz; doğruysa "
                                      "\"Personelleri İptal Et\" ile silme işlemine devam ediniz.")));

  Frame1_ = new QGroupBox(QStringLiteral("Seçim"), this);
  Frame1_->setObjectName(QStringLiteral("Frame1"));
  auto* f1 = new QVBoxLayout(Frame1_);
  Sp_Personel_ = new mvx::grid::GridView(Frame1_);
  Sp_Personel_->setObjectName(QStringLiteral("Sp_Personel"));
  Sp_Personel_->setVisibleRowsHint(14);
  TopluEkran::Basliklar(tablo_, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Seç")});
  tablo_.setFormat(CellRange::column(iNo), CellFormat::integer());
  tablo_.setLocked(CellRange::columns(iNo, iAd), true);
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(Sp_Personel_, secim_);
  f1->addWidget(Sp_Personel_, 1);
  cmdHesapSil_ = new QPushButton(QStringLiteral("İşaretlenen Personelleri İptal Et"), Frame1_);
  cmdHesapSil_->setObjectName(QStringLiteral("cmdHesapSil"));
  cmdHesapSil_->setEnabled(false);
  f1->addWidget(cmdHesapSil_, 0, Qt::AlignLeft);

  Frm_Kontrol_ = new QGroupBox(QStringLiteral("UYARI"), this);
  Frm_Kontrol_->setObjectName(QStringLiteral("Frm_Kontrol"));
  auto* fk = new QVBoxLayout(Frm_Kontrol_);
  Sp_Silinen_Per_ = new mvx::grid::GridView(Frm_Kontrol_);
  Sp_Silinen_Per_->setObjectName(QStringLiteral("Sp_Silinen_Per"));
  Sp_Silinen_Per_->setSheet(&silinenler_);
  Sp_Silinen_Per_->setVisibleRowsHint(10);
  Sp_Silinen_Per_->setOperationMode(mvx::grid::GridView::OperationMode::ReadOnly);
  TopluEkran::Basliklar(silinenler_, {QStringLiteral("No"), QStringLiteral("Adı Soyadı")});
  silinenler_.setFormat(CellRange::column(iNo), CellFormat::integer());
  fk->addWidget(Sp_Silinen_Per_, 1);
  Cmd_Sil_ = new QPushButton(QStringLiteral("Personelleri İptal Et (F3)"), Frm_Kontrol_);
  Cmd_Sil_->setObjectName(QStringLiteral("Cmd_Sil"));
  auto* vazgec = new QPushButton(QStringLiteral("Vazgeç "), Frm_Kontrol_);
  vazgec->setObjectName(QStringLiteral("Cmd_Vazgec"));
  auto* kd = new QHBoxLayout;
  kd->addWidget(Cmd_Sil_);
  kd->addWidget(vazgec);
  kd->addStretch(1);
  fk->addLayout(kd);
  Frm_Kontrol_->hide();

  auto* cikis = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  cikis->setObjectName(QStringLiteral("Cmd_Cikis"));
  for (QPushButton* b : {cmdHesapSil_, Cmd_Sil_, vazgec, cikis}) b->setAutoDefault(false);
  ilerleme_ = new HesapEkrani::IlerlemeCercevesi(false, this);
  ilerleme_->setObjectName(QStringLiteral("fraGosterge"));
  ilerleme_->setTitle(QStringLiteral("Lütfen Bekleyiniz . . ."));

  auto* sol = new QVBoxLayout;
  sol->addWidget(uyarilar);
  sol->addWidget(aciklamalar);
  sol->addStretch(1);
  auto* orta = new QHBoxLayout;
  orta->addLayout(sol, 2);
  orta->addWidget(Frame1_, 3);
  orta->addWidget(Frm_Kontrol_, 3);
  auto* alt = new QHBoxLayout;
  alt->addWidget(ilerleme_, 1);
  alt->addStretch(1);
  alt->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(orta, 1);
  ana->addLayout(alt);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindCaptionKeys();  // F3 and Esc
  calistirici_ = new HesapEkrani::HesapCalistirici(this, cikis, ilerleme_);
  calistirici_->setKilitlenecekler({Frame1_, Frm_Kontrol_});
  connect(cmdHesapSil_, &QPushButton::clicked, this, &Frm_Per_Kayit_Iptal::cmdHesapSil_Click);
  connect(Cmd_Sil_, &QPushButton::clicked, this, &Frm_Per_Kayit_Iptal::Cmd_Sil_Click);
  connect(vazgec, &QPushButton::clicked, this, &Frm_Per_Kayit_Iptal::Cmd_Vazgec_Click);
  connect(cikis, &QPushButton::clicked, this, [this] {
    if (!calistirici_->durdur()) close();
  });
  connect(Sp_Personel_, &mvx::grid::GridView::cellClicked, this, [this] { cmdHesapSil_->setEnabled(true); });
  connect(baglayici, &mvx::liste::ListeSecimBaglayici::isaretDegisti, this, [this] { cmdHesapSil_->setEnabled(true); });

  Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [this] { Personel_Getir(); }, Komut::HataDavranisi::Uyari, this);
  resize(1000, 560);
  davranis_->centerOverMainWindow();
}

Frm_Per_Kayit_Iptal::~Frm_Per_Kayit_Iptal() = default;

void Frm_Per_Kayit_Iptal::bekle() { calistirici_->bekle(); }

void Frm_Per_Kayit_Iptal::closeEvent(QCloseEvent* event) {
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void Frm_Per_Kayit_Iptal::Personel_Getir() {
  mvx::ui::BusyCursor kum;
  mvx::grid::Sheet::UpdateBatch toplu(tablo_);
  tablo_.setMaxRows(0);
  yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().AktifAy);
  for (const AyKisileri::Satir& k : AyKisileri::Satirlar(durum().BordroDb, durum().AktifAy)) {
    const int r = secim_.satirEkle(false);
    tablo_.setText(r, iNo, QString::number(k.no));
    tablo_.setText(r, iAd, k.ad + u' ' + k.soyad);
  }
}

void Frm_Per_Kayit_Iptal::kontrolGoster(bool goster) {
  Frm_Kontrol_->setVisible(goster);
  Frame1_->setEnabled(!goster);
  Cmd_Sil_->setEnabled(goster);
  if (goster) Sp_Silinen_Per_->setFocus();
}

void Frm_Per_Kayit_Iptal::cmdHesapSil_Click() {
  silinenler_.setMaxRows(0);
  for (int r : secim_.isaretliSatirlar()) {
    const int s = silinenler_.appendRow();
    silinenler_.setText(s, iNo, tablo_.text(r, iNo));
    silinenler_.setText(s, iAd, tablo_.text(r, iAd));
  }
  if (silinenler_.maxRows() == 0) {
    mvx::ui::showMessage({QStringLiteral(" Silme İşlemi İçin En Az Bir Personel Seçmelisiniz"), QStringLiteral("Uyarı"),
                          mvx::ui::Icon::Information, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                         this);
    return;
  }
  kontrolGoster(true);
}

void Frm_Per_Kayit_Iptal::Cmd_Vazgec_Click() { kontrolGoster(false); }

void Frm_Per_Kayit_Iptal::Cmd_Sil_Click() {
  // F3 reaches this only through the button, which the check list's frame holds: nothing is
  // cancelled past the check.
  if (calistirici_->calisiyor() || !Frm_Kontrol_->isVisible() || silinenler_.maxRows() == 0) return;
  if (!haklar_.yazma) {
    TopluEkran::YetkiYok(this);
    return;
  }
  if (mvx::ui::showMessage({QStringLiteral(" Ekranda listelenen kayıtları silmek istediğinizden emin misiniz?"),
                            QStringLiteral("Silme İşlemi"), mvx::ui::Icon::Question, mvx::ui::Buttons::YesNo,
                            mvx::ui::Answer::No},
                           this) != mvx::ui::Answer::Yes)
    return;
  Toplu::IptalIstegi istek;
  istek.iptal = TopluEkran::Numaralar(silinenler_, iNo);
  istek.sira = TopluEkran::Numaralar(tablo_, iNo);
  istek.yukleme = yukleme_;
  bool devam = false;
  Komut::Calistir(kAd + QStringLiteral(":Cmd_Sil_Click"),
                  [&] { devam = TopluEkran::SahipsizlarOnaylandi(durum().donem, istek.sahipsizler, this); },
                  Komut::HataDavranisi::Uyari, this);
  if (!devam) return;
  const Donem donem = durum().donem;
  auto* ilerleme = &calistirici_->ilerleme();
  auto sonuc = std::make_shared<Toplu::Sonuc>();
  auto hata = std::make_shared<QString>();
  calistirici_->baslat(
      QStringLiteral("Cmd_Sil_Click"),
      [donem, istek, ilerleme, sonuc, hata] {
        mvx::arkaplan::KendiBaglantilari b(donem);
        try {
          *sonuc = Toplu::PersonelleriIptalEt(b.donem(), istek, *ilerleme);
        } catch (const IsHatasi& e) {
          *hata = e.mesaj();
        }
      },
      [this, sonuc, hata] {
        if (!hata->isEmpty()) {
          mvx::ui::warning(*hata, QStringLiteral("UYARI"), this);
          return;
        }
        sonuc_ = *sonuc;
        silinenler_.setMaxRows(0);
        kontrolGoster(false);
        Personel_Getir();
        // What was cancelled, and whom the list no longer showed at his number.
        Cakisma::KayitNotuGoster(
            this, QStringLiteral("Personel Kayıt İptali"),
            sonuc_.yapilanlar.isEmpty()
                ? QStringLiteral("Hiçbir personelin kaydı iptal edilmedi.")
                : QStringLiteral("%1 personelin kaydı iptal edildi:\n%2").arg(sonuc_.yapilanlar.size()).arg(sonuc_.yapilanlar.join(u'\n')),
            sonuc_.gecilenler);
        if (!sonuc_.resimSorunlari.isEmpty())
          mvx::ui::warning(QStringLiteral("Personeller iptal edildi; bazı resimler yerine taşınamadı (kurum yeniden "
                                          "açıldığında tamamlanacak):\n") +
                               sonuc_.resimSorunlari.join(u'\n'),
                           QStringLiteral("UYARI"), this);
      });
}
