#include "runs/ekran/frmKrmMaasKarsilastirma.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "common/KurumKimligi.h"
#include "common/DonemKancalari.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/Komut.h"
#include "common/ekran/KurumSecimCercevesi.h"
#include "common/ekran/ListeFormu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "lists/ArKrmMaliyeDegisiklikListesi.h"
#include "runs/ekran/Form_Per_Maas_Ayrinti.h"
#include "runs/ekran/IzgaraKisiGezgini.h"
#include "runs/ekran/KarsilastirmaParcalari.h"
#include "platform/ui/NamedButton.h"

using KarsilastirmaParcalari::basliklaSirala;
using KarsilastirmaParcalari::cerceve;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using mvx::liste::KurumDongusu;
using namespace MaasKarsilastirma;

namespace {

// The connection the browsed institution's payroll database is opened under.
const QString kBaglanti = QStringLiteral("BordroDb-Karsilastirma");

// The period of an institution being browsed: as the loop over institutions builds it, on a
// connection of this screen's own (a change list run closes the loop's connection at its end).
// The institution is the row the officer clicked, by its name as the scan listed it: it is opened
// only while it is still at its number, and its file only while it is its own.
std::optional<Donem> gezintiDonemi(const Donem& secili, const KurumDongusu::Kurum& kurum) {
  std::optional<Donem> d =
      Numaralama::KurumBordrosunuAc(secili, {kurum.no, kurum.ad, kurum.kimlik}, kBaglanti, Numaralama::Erisim::Yazilir,
                                    QStringLiteral("frmKrmMaasKarsilastirma"));
  if (!d) return std::nullopt;
  Kabuk::DonemNesneleriniYukle(*d, DonemOlayi::KurumSecildi);
  Kabuk::DonemNesneleriniYukle(*d, DonemOlayi::AnaPencere);
  return d;
}

void hataListesi(const QString& baslik, const QStringList& hatalar, QWidget* sahip) {
  if (hatalar.isEmpty()) return;
  mvx::ui::warning(baslik + u'\n' + hatalar.join(u'\n'), QStringLiteral("Uyarı"), sahip);
}

}  // namespace

// ---- the comparison -------------------------------------------------------------------------------

frmKrmMaasKarsilastirma::frmKrmMaasKarsilastirma(const EkranHaklari& haklar, const QList<KurumDongusu::Kurum>& kurumlar,
                                                 QWidget* parent)
    : QDialog(parent),
      haklar_(haklar),
      kurumlar_(kurumlar),
      secili_(durum().donem),
      eskiTopluKurumModu_(durum().TopluKurumModu),
      kurucu_(&KurumDongusu::kurumDonemi) {
  setObjectName(kFormAdi);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().TopluKurumModu = true;
  bilgi_.setMaxCols(DegisiklikListesi::kSayfa);

  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  vspKurumlar_ = new GridView;
  vspKurumlar_->setObjectName(QStringLiteral("vspKurumlar"));
  Sheet& k = vspKurumlar_->sheet();
  k.setMaxCols(3);
  k.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Kişi Sayı Farkı")});
  k.setFormat(CellRange::column(1), CellFormat::staticText().aligned(Qt::AlignRight));
  k.setFormat(CellRange::column(2), CellFormat::staticText());
  k.setFormat(CellRange::column(3), CellFormat::staticText().aligned(Qt::AlignRight));
  vspKurumlar_->setAutoHeaderHighlight(true);
  ust->addWidget(cerceve(this, QStringLiteral("fraKurumlar"), QStringLiteral("Değişiklik Olan Kurumlar"), vspKurumlar_), 3);

  vspPersonel_ = new GridView;
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  Sheet& p = vspPersonel_->sheet();
  p.setMaxCols(2);
  p.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı")});
  p.setFormat(CellRange::column(1), CellFormat::staticText().aligned(Qt::AlignRight));
  p.setFormat(CellRange::column(2), CellFormat::staticText());
  vspPersonel_->setAutoHeaderHighlight(true);
  ust->addWidget(cerceve(this, QStringLiteral("fraPersonel"), QStringLiteral("Net Ödemesi Değişen Personel"), vspPersonel_), 2);

  lstFarklar_ = new QListWidget;
  lstFarklar_->setObjectName(QStringLiteral("lstFarklar"));
  lblDurum_ = new QLabel;
  lblDurum_->setObjectName(QStringLiteral("lblDurum"));
  lblDurum_->setWordWrap(true);
  auto* farklar = cerceve(this, QStringLiteral("fraFarklar"), QStringLiteral("Değişiklik Nedenleri"), lstFarklar_);
  farklar->layout()->addWidget(lblDurum_);
  ust->addWidget(farklar, 2);

  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(true, this);
  ilerleme_->setObjectName(QStringLiteral("fraIslemEkrani"));
  ilerleme_->hide();
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  Command1_ = mvx::ui::namedButton(this, QStringLiteral("Command1"), QStringLiteral("Maliye Değişiklik Listesi"));
  Cmd_Cikis_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  dugmeler->addWidget(Command1_);
  dugmeler->addWidget(Cmd_Cikis_);
  ana->addLayout(dugmeler);

  basliklaSirala(vspKurumlar_);
  basliklaSirala(vspPersonel_);
  connect(vspKurumlar_, &GridView::cellClicked, this, [this](int, int satir) {
    if (satir >= 1) KurumPersonelleriniYukle(satir);
  });
  connect(vspKurumlar_, &GridView::leaveCell, this, [this](int, int satir, int, int yeni, bool*) {
    if (yeni >= 1 && yeni != satir) ertele([this] { KurumPersonelleriniYukle(vspKurumlar_->activeRow()); });
  });
  connect(vspKurumlar_, &GridView::keyDown, this, [this](QKeyEvent* olay, bool* islendi) {
    if (olay->key() != Qt::Key_Return && olay->key() != Qt::Key_Enter) return;
    *islendi = true;
    vspPersonel_->setFocus();
  });
  connect(vspPersonel_, &GridView::cellClicked, this, [this](int, int satir) {
    if (satir >= 1) KisiFarklariniBul(satir);
  });
  connect(vspPersonel_, &GridView::leaveCell, this, [this](int, int satir, int, int yeni, bool*) {
    if (yeni >= 1 && yeni != satir) ertele([this] { KisiFarklariniBul(vspPersonel_->activeRow()); });
  });
  connect(vspPersonel_, &GridView::cellDoubleClicked, this, [this](int, int satir) {
    if (satir >= 1) SonucEkraniAc(satir);
  });
  connect(vspPersonel_, &GridView::keyDown, this, [this](QKeyEvent* olay, bool* islendi) {
    if (olay->key() != Qt::Key_Return && olay->key() != Qt::Key_Enter) return;
    *islendi = true;
    if (vspPersonel_->activeRow() >= 1) SonucEkraniAc(vspPersonel_->activeRow());
  });
  connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Cmd_Cikis_, &QPushButton::clicked, this, &QDialog::close);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setWriteRight(haklar_.yazma);
  davranis->bindCaptionKeys();
}

frmKrmMaasKarsilastirma::~frmKrmMaasKarsilastirma() {
  gezintiyiBirak();
  durum().TopluKurumModu = eskiTopluKurumModu_;
}

void frmKrmMaasKarsilastirma::ertele(const std::function<void()>& is) { QTimer::singleShot(0, this, is); }

void frmKrmMaasKarsilastirma::gezintiyiBirak() {
  gezinti_.reset();
  mvx::db::Database::close(kBaglanti);
  yukluKurum_ = 0;
}

void frmKrmMaasKarsilastirma::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setWindowState(windowState() | Qt::WindowMaximized);
  if (!ilkGosterim_) return;
  ilkGosterim_ = false;
  if (const std::optional<QString> engel = KarsilastirmaEngeli(secili_.Ay)) {
    lblDurum_->setText(*engel);
    Command1_->setEnabled(false);
    return;
  }
  ertele([this] { KurumlariTara(); });
}

void frmKrmMaasKarsilastirma::closeEvent(QCloseEvent* event) {
  if (calisiyor_) {
    ilerleme_->iptalEt();
    event->ignore();
    return;
  }
  gezintiyiBirak();
  QDialog::closeEvent(event);
}

void frmKrmMaasKarsilastirma::KurumlariTara() {
  if (calisiyor_) return;
  calisiyor_ = true;
  gezintiyiBirak();
  Sheet& k = vspKurumlar_->sheet();
  k.setMaxRows(0);
  vspPersonel_->sheet().setMaxRows(0);
  lstFarklar_->clear();
  ilerleme_->sifirla();
  ilerleme_->show();
  TaramaSonucu t;
  Komut::Calistir(kFormAdi + QStringLiteral(":KurumlariTara"), [&] { t = MaasKarsilastirma::KurumlariTara(secili_, kurumlar_, secili_.Ay, *ilerleme_, kurucu_); },
                  Komut::HataDavranisi::DevamEdilebilir, this);
  ilerleme_->sifirla();
  ilerleme_->hide();
  calisiyor_ = false;
  {
    Sheet::UpdateBatch toplu(k);
    for (const KurumSatiri& s : t.kurumlar) {
      const int r = k.appendRow();
      k.setTexts(r, 1, {QString::number(s.no), s.ad, QString::number(s.kisiSayiFarki)});
    }
  }
  QStringList durumlar = t.oncesiYok;
  if (t.kurumlar.isEmpty()) durumlar << QStringLiteral("Net ödeme toplamı veya ödeme yapılan kişi sayısı değişen kurum yok.");
  lblDurum_->setText(durumlar.join(u'\n'));
  hataListesi(QStringLiteral("Aşağıdaki kurumların hesap sonuçları okunamadı:"), t.hatalar, this);
  if (k.maxRows() >= 1) {
    vspKurumlar_->setActiveCell(1, 1);
    KurumPersonelleriniYukle(1);
  }
}

void frmKrmMaasKarsilastirma::KurumPersonelleriniYukle(int satir) {
  const Sheet& k = vspKurumlar_->sheet();
  if (calisiyor_ || satir < 1 || satir > k.maxRows()) return;
  Sheet& p = vspPersonel_->sheet();
  p.setMaxRows(0);
  lstFarklar_->clear();
  ayBilgisi_.reset();
  const KurumDongusu::Kurum kurum{int(MGenel::NullToCurrency(k.text(satir, 1)).wholePart()), k.text(satir, 2).trimmed()};
  QList<KisiSatiri> kisiler;
  const bool tamam = Komut::Calistir(kFormAdi + QStringLiteral(":KurumPersonelleriniYukle"), [&] {
    gezintiyiBirak();
    gezinti_ = gezintiDonemi(secili_, kurum);
    if (!gezinti_) throw IsHatasi(QStringLiteral("%1 nolu kurumun %2 yılına ait bordro veritabanı bulunamadı.").arg(kurum.no).arg(secili_.CalismaYili));
    yukluKurum_ = satir;
    ayBilgisi_ = AyBilgisiOku(*gezinti_, gezinti_->Ay);
    kisiler = KurumPersonelleri(*gezinti_, gezinti_->Ay);
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) {
    gezintiyiBirak();
    return;
  }
  {
    Sheet::UpdateBatch toplu(p);
    for (const KisiSatiri& s : kisiler) {
      const int r = p.appendRow();
      p.setTexts(r, 1, {QString::number(s.no), s.ad});
    }
  }
  if (p.maxRows() >= 1) {
    vspPersonel_->setActiveCell(1, 1);
    KisiFarklariniBul(1);
  }
}

void frmKrmMaasKarsilastirma::KisiFarklariniBul(int satir) {
  const Sheet& p = vspPersonel_->sheet();
  if (calisiyor_ || !ayBilgisi_ || !gezinti_ || satir < 1 || satir > p.maxRows()) return;
  lstFarklar_->clear();
  const Donem& donem = *gezinti_;
  const qint32 no = qint32(MGenel::NullToCurrency(p.text(satir, 1)).wholePart());
  const Farklar f = MaasKarsilastirma::KisiFarklariniBul(KisiKayitlariniOku(donem, no, donem.Ay), *ayBilgisi_, donem.Ay,
                                                         donem.yil(), Mod::Gosterim, DonemAramalari(donem, no));
  lstFarklar_->addItems(f.satirlar);
  for (const QString& h : f.hatalar) lstFarklar_->addItem(QStringLiteral("Okunamadı: ") + h);
}

void frmKrmMaasKarsilastirma::SonucEkraniAc(int satir) {
  const Sheet& p = vspPersonel_->sheet();
  if (calisiyor_ || !yukluKurum_ || !gezinti_ || satir < 1 || satir > p.maxRows()) return;
  const qint32 no = qint32(MGenel::NullToCurrency(p.text(satir, 1)).wholePart());
  const QString ad = p.text(satir, 2).trimmed();
  if (sonucAcici_) {
    sonucAcici_(no, ad, *gezinti_, this);
  } else {
    Form_Per_Maas_Ayrinti::Istek istek;
    istek.perNo = no;
    istek.perAdiSoyadi = ad;
    istek.formAdi = kFormAdi;
    istek.hesapAyi = gezinti_->Ay;
    istek.donem = gezinti_;
    IzgaraKisiGezgini gezgin(vspPersonel_);
    istek.gezgin = &gezgin;
    Komut::Calistir(kFormAdi + QStringLiteral(":SonucEkraniAc"), [&] {
      Form_Per_Maas_Ayrinti f(haklar_, istek, this);
      mvx::ui::execModal(f);
    }, Komut::HataDavranisi::Uyari, this);
  }
  // The results may have changed: the persons of the institution again.
  KurumPersonelleriniYukle(yukluKurum_);
}

void frmKrmMaasKarsilastirma::Command1_Click() {
  if (calisiyor_) return;
  const Sheet& k = vspKurumlar_->sheet();
  QList<KurumDongusu::Kurum> kurumlar;
  for (int r = 1; r <= k.maxRows(); ++r)
    kurumlar.append({int(MGenel::NullToCurrency(k.text(r, 1)).wholePart()), k.text(r, 2).trimmed()});
  const int secilen = yukluKurum_;
  calisiyor_ = true;
  gezintiyiBirak();
  ilerleme_->sifirla();
  ilerleme_->show();
  DegisiklikListesi liste(bilgi_);
  ListeSonucu sonuc;
  const bool tamam = Komut::Calistir(kFormAdi + QStringLiteral(":MaliyeListesiHazirla"), [&] {
    sonuc = MaliyeListesiHazirla(secili_, kurumlar, secili_.Ay, liste, *ilerleme_, kurucu_);
  }, Komut::HataDavranisi::DevamEdilebilir, this);
  ilerleme_->sifirla();
  ilerleme_->hide();
  calisiyor_ = false;
  if (secilen) KurumPersonelleriniYukle(secilen);
  if (!tamam || sonuc.iptalEdildi) return;
  hataListesi(QStringLiteral("Değişiklik listesi hazırlanırken aşağıdaki bilgiler okunamadı:"), sonuc.hatalar, this);
  ArKrmMaliyeDegisiklikListesi rapor(bilgi_, Module_Ortak::AyAdiGetir(secili_.Ay) + u'/' + secili_.CalismaYili);
  if (onizleyici_)
    onizleyici_(rapor, this);
  else
    rpt::ReportViewer::exec(rapor, this);
}

// ---- the institution picker ---------------------------------------------------------------------

frmKrmMaasKontrol::frmKrmMaasKontrol(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar), eskiTopluKurumModu_(durum().TopluKurumModu) {
  setObjectName(kFormAdi);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().TopluKurumModu = true;

  auto* ana = new QVBoxLayout(this);
  mvx::liste::KurumSecimAyarlari kurumAyarlari;
  kurumAyarlari.cerceveAdi = QStringLiteral("fraKurum");
  kurumAyarlari.yerlesim = mvx::liste::KurumSecimAyarlari::Yerlesim::YalnizIzgara;
  kurum_ = new mvx::liste::KurumSecimCercevesi(secim_.secim(), kurumAyarlari, this);
  ana->addWidget(kurum_, 1);

  auto* alt = new QHBoxLayout;
  auto* aralik = new QGroupBox(QStringLiteral("Kurum Seçimi"), this);
  aralik->setObjectName(QStringLiteral("fraKurumAraligi"));
  auto* a = new QHBoxLayout(aralik);
  a->addWidget(kurum_->aralikSatiri());
  alt->addWidget(aralik);
  QPushButton* isaretli = kurum_->isaretliDugmesi();
  QPushButton* isaretsiz = kurum_->isaretsizDugmesi();
  QPushButton* kontrol =
      mvx::ui::namedButton(this, QStringLiteral("cmdHesapKontrol"), QStringLiteral("Sonuçları Bir Önceki Ay ile Karşılaştır"));
  QPushButton* cikis = mvx::ui::namedButton(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));
  alt->addWidget(isaretli);
  alt->addWidget(isaretsiz);
  alt->addStretch(1);
  alt->addWidget(kontrol);
  alt->addWidget(cikis);
  ana->addLayout(alt);

  KurumYukle();
  connect(kontrol, &QPushButton::clicked, this, [this] { cmdHesapKontrol_Click(); });
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setWriteRight(haklar_.yazma);
  davranis->bindCaptionKeys();
}

frmKrmMaasKontrol::~frmKrmMaasKontrol() { durum().TopluKurumModu = eskiTopluKurumModu_; }

void frmKrmMaasKontrol::KurumYukle() {
  Komut::Calistir(kFormAdi + QStringLiteral(":KurumYukle"), [this] { secim_.KurumYukle(durum().SabitDb); },
                  Komut::HataDavranisi::Uyari, this);
  kurum_->yenile();
}

void frmKrmMaasKontrol::TumuIsaretli() { kurum_->tumuIsaretli(); }

void frmKrmMaasKontrol::TumuIsaretsiz() { kurum_->tumuIsaretsiz(); }

void frmKrmMaasKontrol::cmdHesapKontrol_Click() {
  const QList<KurumDongusu::Kurum> kurumlar = secim_.IsaretliKurumlar();
  if (kurumlar.isEmpty()) {
    mvx::ui::warning(QStringLiteral("Karşılaştırılacak kurum seçmediniz."), QStringLiteral("UYARI"), this);
    return;
  }
  if (karsilastirici_)
    karsilastirici_(kurumlar, this);
  else
    SonucEkranlari::OncekiAyIleKarsilastir(kurumlar, haklar_, this);
}

void frmKrmMaasKontrol::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setWindowState(windowState() | Qt::WindowMaximized);
}

namespace SonucEkranlari {

void OncekiAyIleKarsilastir(const QList<KurumDongusu::Kurum>& kurumlar, const EkranHaklari& haklar, QWidget* sahip) {
  if (const std::optional<QString> engel = KarsilastirmaEngeli(durum().AktifAy)) {
    mvx::ui::info(*engel, QStringLiteral("Bilgi"), sahip);
    return;
  }
  frmKrmMaasKarsilastirma f(haklar, kurumlar, sahip);
  mvx::ui::execModal(f);
}

}  // namespace SonucEkranlari
