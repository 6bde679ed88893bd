#include "deductions/ekran/BesListeFormlari.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Durum.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/ekran/Komut.h"
#include "deductions/ekran/MaasSecenekKutulari.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/Report.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/UpDownArrows.h"

using BesListeleri::BesKesintiListesi;
using BesListeleri::BesKontrolListesi;
using BesListeleri::KrmBesListesi;

namespace {

const QString kOkunamayanlar = QStringLiteral("Aşağıdaki bilgiler okunamadı; liste bunlar olmadan hazırlandı:\n");

QCheckBox* kutu(QWidget* c, const QString& ad, const QString& yazi) {
  auto* k = new QCheckBox(yazi, c);
  k->setObjectName(ad);
  c->layout()->addWidget(k);
  return k;
}

}  // namespace

// ---- Frm_BireyselEmeklilikListesi ----

Frm_BireyselEmeklilikListesi::Frm_BireyselEmeklilikListesi(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent)
    : KesintiMotoru(durum().donem),
      ListeFormu(KesintiMotoru::liste, QStringLiteral("BİREYSEL EMEKLİLİK KESİNTİ LİSTESİ"), parent) {
  Q_UNUSED(haklar);
  MaasSecenekKutulari::Kutular k;
  k.terfi = true;
  k.ekders = true;
  k.egitim = true;
  // A choice of the extra-lesson part reads the grid anew, as the form always did.
  kutular_ = new MaasSecenekKutulari(this, liste().donem(), liste().secenekler(), k, [this] {
    Komut::Calistir(QStringLiteral("Frm_BireyselEmeklilikListesi:PersonelYukle"), [this] { liste().personelYukle(); },
                    Komut::HataDavranisi::Uyari, this);
  });
  if (sadeMenu) kutular_->sadeMenuVarsayilanlari();

  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), BesKesintiListesi::sNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("Vergi No"), BesKesintiListesi::sSaymanlikNo);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), BesKesintiListesi::sAd);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), BesKesintiListesi::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, kutular_->cerceveler());

  setOnizleyici([this](rpt::Report& rapor, QWidget* sahip) {
    if (!liste().hatalar().isEmpty()) mvx::ui::warning(kOkunamayanlar + liste().hatalar().join(u'\n'), {}, sahip);
    rpt::ReportViewer::exec(rapor, sahip);
  });
}

// ---- Frm_BES_KontrolListesi ----

Frm_BES_KontrolListesi::Frm_BES_KontrolListesi(const EkranHaklari& haklar, QWidget* parent)
    : KontrolMotoru(durum().donem),
      ListeFormu(KontrolMotoru::liste, QStringLiteral("BİREYSEL EMEKLİLİK KONTROL LİSTESİ"), parent) {
  Q_UNUSED(haklar);
  auto* bes = new QGroupBox(QStringLiteral("BES Durumu"), this);
  bes->setObjectName(QStringLiteral("fraBes"));
  auto* besDuzeni = new QVBoxLayout(bes);
  const QString yazilar[3] = {QStringLiteral("Hepsi"), QStringLiteral("Bes Kesilenler"), QStringLiteral("Bes Kesilmeyenler")};
  for (int i = 0; i < 3; ++i) {
    OPT_BES[i] = new QRadioButton(yazilar[i], bes);
    OPT_BES[i]->setObjectName(QStringLiteral("OPT_BES_%1").arg(i));
    OPT_BES[i]->setChecked(i == 0);
    besDuzeni->addWidget(OPT_BES[i]);
    connect(OPT_BES[i], &QRadioButton::clicked, this, [this] { PersonelYukle(); });
  }
  auto* filtre = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  filtre->setObjectName(QStringLiteral("fraFiltre"));
  new QVBoxLayout(filtre);
  CHK_45_YASINDAN_KUCUKLER = kutu(filtre, QStringLiteral("CHK_45_YASINDAN_KUCUKLER"),
                                  QStringLiteral("Sadece 45 Yaşından Küçük Personeller Çıksın"));
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN = kutu(filtre, QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"),
                                         QStringLiteral("İşten Ayrılan Personeller Gözükmesin"));
  static_cast<QVBoxLayout*>(filtre->layout())->addStretch(1);
  for (QCheckBox* k : {CHK_45_YASINDAN_KUCUKLER, CHK_ISTEN_AYRILANLAR_GOZUKMESIN})
    connect(k, &QCheckBox::clicked, this, [this] { PersonelYukle(); });

  siralamaSecenegiEkle(QStringLiteral("Op5"), QStringLiteral("Yaşı"), BesKontrolListesi::sYas);
  siralamaSecenegiEkle(QStringLiteral("op1"), QStringLiteral("Personel No"), BesKontrolListesi::sNo)->setChecked(true);
  siralamaSecenegiEkle(QStringLiteral("op3"), QStringLiteral("Adı Soyadı"), BesKontrolListesi::sAdSoyad);
  siralamaSecenegiEkle(QStringLiteral("op2"), QStringLiteral("T.C. Kimlik No"), BesKontrolListesi::sTcKimlikNo);
  siralamaSecenegiEkle(QStringLiteral("Op4"), QStringLiteral("Soyadı Adı"), BesKontrolListesi::sSoyadAd);
  BordroKutulari::secenekSirasi(*this, {bes, filtre});
  // Every listed person is printed: no ticks to set.
  for (const char* ad : {"Cmd_Isaretli", "Cmd_Isaretsiz"})
    if (auto* d = findChild<QPushButton*>(QLatin1String(ad))) d->hide();
}

void Frm_BES_KontrolListesi::PersonelYukle() {
  BesKisileri::Filtre& f = liste().filtre();
  f.bes = OPT_BES[1]->isChecked()   ? BesKisileri::BesDurumu::Olanlar
          : OPT_BES[2]->isChecked() ? BesKisileri::BesDurumu::Olmayanlar
                                    : BesKisileri::BesDurumu::Hepsi;
  f.sadece45Alti = CHK_45_YASINDAN_KUCUKLER->isChecked();
  f.ayrilanlarGizli = CHK_ISTEN_AYRILANLAR_GOZUKMESIN->isChecked();
  Komut::Calistir(QStringLiteral("Frm_BES_KontrolListesi:PersonelYukle"), [this] { liste().personelYukle(); },
                  Komut::HataDavranisi::Uyari, this);
}

// ---- frmKrmBESListesi ----

frmKrmBESListesi::frmKrmBESListesi(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent)
    : QDialog(parent), haklar_(haklar), liste_(durum().donem) {
  setObjectName(BesListeleri::kKrmListesi);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().TopluKurumModu = true;  // a run over institutions; the menu dispatcher clears it

  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  auto* kurum = new QGroupBox(QStringLiteral("Kurum Seçimi"), this);
  kurum->setObjectName(QStringLiteral("fraKurumSecimi"));
  auto* kurumDuzeni = new QVBoxLayout(kurum);
  auto* vspKurumlar = new mvx::grid::GridView(kurum);
  vspKurumlar->setObjectName(QStringLiteral("vspKurumlar"));
  kurumDuzeni->addWidget(vspKurumlar, 1);
  auto* aralik = new QHBoxLayout;
  auto kutuEkle = [&](const QString& ad, const QString& etiket, const QString& okAdi, mvx::ui::UpDownArrows*& ok) {
    aralik->addWidget(new QLabel(etiket, kurum));
    auto* k = new QLineEdit(kurum);
    k->setObjectName(ad);
    k->setAlignment(Qt::AlignRight);
    k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    aralik->addWidget(k);
    ok = new mvx::ui::UpDownArrows(kurum);
    ok->setObjectName(okAdi);
    ok->setFixedHeight(k->sizeHint().height());
    aralik->addWidget(ok);
    return k;
  };
  mvx::ui::UpDownArrows *okBaslangic = nullptr, *okBitis = nullptr;
  txtKurumBaslangic_ =
      kutuEkle(QStringLiteral("txtKurumBaslangic"), QStringLiteral("Başlangıç"), QStringLiteral("UpDown2"), okBaslangic);
  txtKurumBitis_ = kutuEkle(QStringLiteral("txtKurumBitis"), QStringLiteral("Bitiş"), QStringLiteral("UpDown3"), okBitis);
  aralik->addStretch(1);
  auto dugme = [&](QWidget* sahip, QBoxLayout* duzen, const QString& ad, const QString& yazi) {
    auto* d = new QPushButton(yazi, sahip);
    d->setObjectName(ad);
    d->setAutoDefault(false);
    duzen->addWidget(d);
    return d;
  };
  QPushButton* isaretli = dugme(kurum, aralik, QStringLiteral("Cmd_Isaretli"), QStringLiteral("Tümü İşaretli"));
  QPushButton* isaretsiz = dugme(kurum, aralik, QStringLiteral("Cmd_Isaretsiz"), QStringLiteral("Tümü İşaretsiz"));
  kurumDuzeni->addLayout(aralik);
  ust->addWidget(kurum, 1);

  auto* bilgiler = new QGroupBox(QStringLiteral("Liste Bilgileri"), this);
  bilgiler->setObjectName(QStringLiteral("fraListeBilgileri"));
  auto* bilgiDuzeni = new QVBoxLayout(bilgiler);
  auto* nusha = new QHBoxLayout;
  nusha->addWidget(new QLabel(QStringLiteral(" Çekilecek Nüsha Sayısı"), bilgiler));
  txtNushaSayisi_ = new QLineEdit(bilgiler);
  txtNushaSayisi_->setObjectName(QStringLiteral("txtNushaSayisi"));
  txtNushaSayisi_->setAlignment(Qt::AlignRight);
  txtNushaSayisi_->setMaximumWidth(txtNushaSayisi_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
  nusha->addWidget(txtNushaSayisi_);
  nusha->addStretch(1);
  bilgiDuzeni->addLayout(nusha);
  MaasSecenekKutulari::Kutular k;
  k.kistelYazisi = QStringLiteral("Kıstel Maaş Dahil");
  k.terfi = true;
  k.ekders = true;
  kutular_ = new MaasSecenekKutulari(bilgiler, liste_.donem(), liste_.secenekler(), k);
  if (sadeMenu) kutular_->sadeMenuVarsayilanlari();
  for (QWidget* c : kutular_->cerceveler()) bilgiDuzeni->addWidget(c);
  bilgiDuzeni->addStretch(1);
  ust->addWidget(bilgiler);

  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  cmdOnay_ = dugme(this, dugmeler, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  Yazdir_ = dugme(this, dugmeler, QStringLiteral("Yazdir"), QStringLiteral("&Liste Al"));
  QPushButton* cikis = dugme(this, dugmeler, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  ana->addLayout(dugmeler);

  Komut::Calistir(QStringLiteral("frmKrmBESListesi:KurumYukle"), [this] { liste_.personelYukle(); },
                  Komut::HataDavranisi::Uyari, this);
  auto* baglayici = new mvx::liste::ListeSecimBaglayici(vspKurumlar, liste_.secim());
  txtKurumBaslangic_->setText(QStringLiteral("1"));
  txtKurumBitis_->setText(QString::number(liste_.personel().maxRows()));
  baglayici->aralikKutulari(txtKurumBaslangic_, txtKurumBitis_, okBaslangic, okBitis,
                            mvx::liste::ListeSecimi::KilitliHucre::Atla);
  connect(isaretli, &QPushButton::clicked, this, [this] {
    liste_.secim().tumunuIsaretle(true);
    txtKurumBaslangic_->setText(QStringLiteral("1"));
    txtKurumBitis_->setText(QString::number(liste_.personel().maxRows()));
  });
  connect(isaretsiz, &QPushButton::clicked, this, [this] {
    txtKurumBaslangic_->setText(QStringLiteral("0"));
    liste_.secim().tumunuIsaretle(false);
  });
  int nushaSayisi = 1;
  Komut::Calistir(QStringLiteral("frmKrmBESListesi:NushaSayisiOku"), [&] {
    nushaSayisi = mvx::liste::ListeBilgisi::nushaSayisiOku(durum().SabitDb, BesListeleri::kKrmListesi);
  }, Komut::HataDavranisi::Uyari, this);
  txtNushaSayisi_->setText(QString::number(nushaSayisi));

  cmdOnay_->setEnabled(false);  // until the approval dialog is given
  connect(cmdOnay_, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(Yazdir_, &QPushButton::clicked, this, &frmKrmBESListesi::Yazdir_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setWriteRight(haklar_.yazma);
  davranis->bindCaptionKeys();
  davranis->bindKey(QKeyCombination(Qt::Key_F7), Yazdir_);
}

frmKrmBESListesi::~frmKrmBESListesi() = default;

void frmKrmBESListesi::setOnaySecimi(std::function<void(QWidget*)> onaySecimi) {
  onaySecimi_ = std::move(onaySecimi);
  cmdOnay_->setEnabled(bool(onaySecimi_));
}

void frmKrmBESListesi::Yazdir_Click() {
  if (calisiyor_) return;
  // The copies typed: a count below 1 is stored and printed as 1. Kept for the next print only
  // with the write right.
  int nusha = int(mvx::liste::ListeSecimi::aralikDegeri(txtNushaSayisi_->text()));
  if (nusha < 1) nusha = 1;
  txtNushaSayisi_->setText(QString::number(nusha));
  if (haklar_.yazma &&
      !Komut::Calistir(QStringLiteral("frmKrmBESListesi:NushaSayisiKaydet"), [&] {
        nusha = mvx::liste::ListeBilgisi::nushaSayisiKaydet(durum().SabitDb, BesListeleri::kKrmListesi,
                                                            txtNushaSayisi_->text());
      }, Komut::HataDavranisi::Uyari, this))
    return;

  calisiyor_ = true;
  Yazdir_->setEnabled(false);
  ilerleme_->sifirla();
  ilerleme_->show();
  ilerleme_->raise();
  std::unique_ptr<rpt::Report> toplu;
  const bool tamam = Komut::Calistir(QStringLiteral("frmKrmBESListesi:Yazdir_Click"),
                                     [&] { toplu = liste_.yazdir(nusha, *ilerleme_); },
                                     Komut::HataDavranisi::DevamEdilebilir, this);
  const bool iptal = ilerleme_->iptalIstendi();
  ilerleme_->sifirla();
  ilerleme_->hide();
  Yazdir_->setEnabled(true);
  calisiyor_ = false;
  if (!tamam || iptal) return;

  const QStringList uyarilar = liste_.uyarilar();
  if (!uyarilar.isEmpty()) mvx::ui::warning(kOkunamayanlar + uyarilar.join(u'\n'), {}, this);
  if (!toplu) {
    mvx::ui::info(QStringLiteral("Seçilen kurumlarda listelenecek bireysel emeklilik kesintisi bulunamadı."), {}, this);
    return;
  }
  if (onizleyici_)
    onizleyici_(std::move(toplu), this);
  else
    rpt::ReportViewer::showReport(std::move(toplu), this);
}

void frmKrmBESListesi::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setWindowState(windowState() | Qt::WindowMaximized);
}

void frmKrmBESListesi::closeEvent(QCloseEvent* event) {
  if (calisiyor_) {
    ilerleme_->iptalEt();
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}
