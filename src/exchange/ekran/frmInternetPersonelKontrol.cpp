#include "exchange/ekran/frmInternetPersonelKontrol.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "common/KurumKimligi.h"
#include "common/ArkaPlanIsi.h"
#include "common/DonemKancalari.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/SemaNesneleri.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/Komut.h"
#include "exchange/WebBordroHazirlik.h"
#include "lists/ArKrmMaliyeDegisiklikListesi.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ModalDialogs.h"
#include "runs/KarsilastirmaTaramasi.h"
#include "runs/ekran/Form_Per_Maas_Ayrinti.h"
#include "runs/ekran/HesapBilesenleri.h"
#include "runs/ekran/IzgaraKisiGezgini.h"
#include "runs/ekran/KarsilastirmaParcalari.h"

using KarsilastirmaParcalari::basliklaSirala;
using KarsilastirmaParcalari::cerceve;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;

namespace {

const QString kStagingBaglantisi = QStringLiteral("WebKontrol-Staging");
const QString kBordroBaglantisi = QStringLiteral("BordroDb-WebKontrol");

// The period of a browsed institution, on this screen's own connection. The institution is the
// row the officer clicked, by its name as the scan listed it: opened only while it is still at its
// number, and its file only while it is its own.
std::optional<Donem> gezintiDonemi(const Donem& secili, int no, const QString& ad) {
  std::optional<Donem> d = Numaralama::KurumBordrosunuAc(secili, {no, ad}, kBordroBaglantisi,
                                                         Numaralama::Erisim::Yazilir,
                                                         QStringLiteral("frmInternetPersonelKontrol"));
  if (!d) return std::nullopt;
  d->Adlar = secili.Adlar;  // the names of the items as this screen shows them
  Kabuk::DonemNesneleriniYukle(*d, DonemOlayi::KurumSecildi);
  return d;
}

}  // namespace

frmInternetPersonelKontrol::frmInternetPersonelKontrol(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip),
      haklar_(istek.haklar),
      secili_(durum().donem),
      eskiTopluKurumModu_(durum().TopluKurumModu) {
  setObjectName(kAd);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  durum().TopluKurumModu = true;
  bilgi_.setMaxCols(MaasKarsilastirma::DegisiklikListesi::kSayfa);

  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  vspKurumlar_ = new GridView;
  vspKurumlar_->setObjectName(QStringLiteral("vspKurumlar"));
  Sheet& k = vspKurumlar_->sheet();
  k.setMaxCols(kKurumId);
  k.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("Kişi Sayı Farkı"),
                    QStringLiteral("Mebsis No"), QStringLiteral("Kurum Id")});
  // The numbers sort by value (9 before 10) and are not typed into.
  k.setFormat(CellRange::columns(kAdi, kKurumId), CellFormat::staticText());
  k.setFormat(CellRange::column(kNo), CellFormat::integer().aligned(Qt::AlignRight | Qt::AlignVCenter));
  k.setFormat(CellRange::column(kFark), CellFormat::integer().aligned(Qt::AlignRight | Qt::AlignVCenter));
  k.setLocked(CellRange::columns(kNo, kKurumId), true);
  vspKurumlar_->setAutoHeaderHighlight(true);
  ust->addWidget(cerceve(this, QStringLiteral("fraKurumlar"), QStringLiteral("Kurumlar"), vspKurumlar_), 3);

  vspPersonel_ = new GridView;
  vspPersonel_->setObjectName(QStringLiteral("vspPersonel"));
  Sheet& p = vspPersonel_->sheet();
  p.setMaxCols(kPerId);
  p.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Personel Id")});
  p.setFormat(CellRange::columns(kPerAd, kPerId), CellFormat::staticText());
  p.setFormat(CellRange::column(kPerNo), CellFormat::integer().aligned(Qt::AlignRight | Qt::AlignVCenter));
  p.setLocked(CellRange::columns(kPerNo, kPerId), true);
  vspPersonel_->setAutoHeaderHighlight(true);
  ust->addWidget(cerceve(this, QStringLiteral("fraPersonel"), QStringLiteral("Personel"), vspPersonel_), 2);

  lstFarklar_ = new QListWidget;
  lstFarklar_->setObjectName(QStringLiteral("lstFarklar"));
  lblDurum_ = new QLabel;
  lblDurum_->setObjectName(QStringLiteral("lblDurum"));
  lblDurum_->setWordWrap(true);
  auto* farklar = cerceve(this, QStringLiteral("fraFarklar"), QStringLiteral("Değişen Bilgiler"), lstFarklar_);
  farklar->layout()->addWidget(lblDurum_);
  ust->addWidget(farklar, 2);

  ilerleme_ = new HesapEkrani::IlerlemeCercevesi(true, this);
  ana->addWidget(ilerleme_);

  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  Command1_ = new QPushButton(QStringLiteral("Değişen Bilgiler Listesi"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Cmd_Cikis_ = new QPushButton(QStringLiteral("Çı&kış (Esc)"), this);
  Cmd_Cikis_->setObjectName(QStringLiteral("Cmd_Cikis"));
  for (QPushButton* d : {Command1_, Cmd_Cikis_}) {
    d->setAutoDefault(false);
    dugmeler->addWidget(d);
  }
  ana->addLayout(dugmeler);

  calistirici_ = new HesapEkrani::HesapCalistirici(this, Cmd_Cikis_, ilerleme_);
  calistirici_->setKilitlenecekler({vspKurumlar_, vspPersonel_, Command1_});

  basliklaSirala(vspKurumlar_);
  basliklaSirala(vspPersonel_);
  connect(vspKurumlar_, &GridView::cellClicked, this, [this](int, int satir) {
    if (satir >= 1) PersonelListesiniDoldur(satir);
  });
  connect(vspKurumlar_, &GridView::leaveCell, this, [this](int, int satir, int, int yeni, bool*) {
    if (yeni >= 1 && yeni != satir)
      QTimer::singleShot(0, this, [this] { PersonelListesiniDoldur(vspKurumlar_->activeRow()); });
  });
  connect(vspKurumlar_, &GridView::keyDown, this, [this](QKeyEvent* olay, bool* islendi) {
    if (olay->key() != Qt::Key_Return && olay->key() != Qt::Key_Enter) return;
    *islendi = true;
    vspPersonel_->setFocus();
  });
  connect(vspPersonel_, &GridView::cellClicked, this, [this](int, int satir) {
    if (satir >= 1) FarklariGoster(satir);
  });
  connect(vspPersonel_, &GridView::leaveCell, this, [this](int, int satir, int, int yeni, bool*) {
    if (yeni >= 1 && yeni != satir) QTimer::singleShot(0, this, [this] { FarklariGoster(vspPersonel_->activeRow()); });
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
  connect(Cmd_Cikis_, &QPushButton::clicked, this, [this] {
    if (!calistirici_->durdur()) close();
  });

  auto* davranis = new mvx::ui::FormBehavior(this);
  davranis->setWriteRight(haklar_.yazma);
  davranis->bindCaptionKeys();

  const QString yol = WebBordro::StagingYolu(secili_.ProgramYolu);
  if (QFileInfo(yol).isFile()) {
    Komut::Calistir(kAd + QStringLiteral(":Form_Load"), [&] {
      staging_ = WebBordro::StagingAc(yol, kStagingBaglantisi);
      kodlar_ = WebBordro::KodTablolari::oku(staging_);
    }, Komut::HataDavranisi::Uyari, this);
  }
}

frmInternetPersonelKontrol::~frmInternetPersonelKontrol() {
  calistirici_->bekle();
  gezintiyiBirak();
  mvx::db::Database::close(kStagingBaglantisi);
  durum().TopluKurumModu = eskiTopluKurumModu_;
}

void frmInternetPersonelKontrol::bekle() { calistirici_->bekle(); }

void frmInternetPersonelKontrol::gezintiyiBirak() {
  gezinti_.reset();
  mvx::db::Database::close(kBordroBaglantisi);
  yukluKurumId_ = 0;
}

int frmInternetPersonelKontrol::yukluSatir() const {
  const Sheet& k = vspKurumlar_->sheet();
  for (int r = 1; yukluKurumId_ && r <= k.maxRows(); ++r)
    if (k.text(r, kKurumId).trimmed().toLongLong() == yukluKurumId_) return r;
  return 0;
}

void frmInternetPersonelKontrol::durumuYaz(bool yeniAtamaVar) {
  QStringList l;
  if (!mebNotu_.isEmpty()) l << mebNotu_;
  if (yeniAtamaVar)
    l << QStringLiteral("Bordro numarası olmayan kişiler yeni atamadır: Tolvek.Net'ten alınan bilgiler personel kaydı "
                        "oluşturmaz; bu kişileri \"PERSONEL BİLGİLERİ GİRİŞİ\" ekranından giriniz.");
  lblDurum_->setText(l.join(QStringLiteral("\n\n")));
}

void frmInternetPersonelKontrol::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  setWindowState(windowState() | Qt::WindowMaximized);
  if (!ilkGosterim_) return;
  ilkGosterim_ = false;
  QTimer::singleShot(0, this, [this] { KurumListesiniDoldur(); });
}

void frmInternetPersonelKontrol::closeEvent(QCloseEvent* event) {
  if (!calistirici_->kapanabilir()) {
    event->ignore();
    return;
  }
  gezintiyiBirak();
  QDialog::closeEvent(event);
}

void frmInternetPersonelKontrol::KurumListesiniDoldur() {
  if (calistirici_->calisiyor()) return;
  vspKurumlar_->sheet().setMaxRows(0);
  vspPersonel_->sheet().setMaxRows(0);
  lstFarklar_->clear();
  if (!staging_.isOpen()) {
    // Nothing to compare: the grids stay empty and the screen says why.
    lblDurum_->setText(
        QStringLiteral("Kontrol dosyası bulunamadı. Önce Tolvek.Net'ten alınan bilgileri kontrol dosyasına aktarınız."));
    Command1_->setEnabled(false);
    return;
  }
  gezintiyiBirak();
  Komut::Calistir(kAd + QStringLiteral(":KurumListesiniDoldur"), [&] {
    mebNotu_ = WebBordro::EslesmeyenKurumlarMetni(
        WebBordro::EslesmeyenKurumlar(secili_.ProgramYolu, WebBordro::MebKodlari::oku(secili_.SabitDb)));
  }, Komut::HataDavranisi::Uyari, this);
  durumuYaz(false);
  const Donem donem = secili_;
  auto sonuc = std::make_shared<QList<WebBordro::FarkliKurum>>();
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  calistirici_->baslat(
      kAd + QStringLiteral(":KurumListesiniDoldur"),
      [donem, sonuc, ilerleme] {
        mvx::arkaplan::KendiBaglantilari b(donem);
        *sonuc = WebBordro::KurumListesiniDoldur({donem.ProgramYolu, donem.yil(), donem.Ay, b.donem().SabitDb}, *ilerleme);
      },
      [this, sonuc] {
        Sheet& k = vspKurumlar_->sheet();
        {
          Sheet::UpdateBatch toplu(k);
          for (const WebBordro::FarkliKurum& s : *sonuc) {
            const int r = k.appendRow();
            k.setTexts(r, 1, {QString::number(s.no), s.ad, QString::number(s.kisiSayiFarki), s.mebKodu,
                              QString::number(s.kurumId)});
          }
        }
        if (k.maxRows() >= 1) {
          vspKurumlar_->setActiveCell(1, 1);
          PersonelListesiniDoldur(1);
        }
      });
}

void frmInternetPersonelKontrol::PersonelListesiniDoldur(int satir) {
  const Sheet& k = vspKurumlar_->sheet();
  if (calistirici_->calisiyor() || !staging_.isOpen() || satir < 1 || satir > k.maxRows()) return;
  Sheet& p = vspPersonel_->sheet();
  p.setMaxRows(0);
  lstFarklar_->clear();
  const int no = int(MGenel::NullToCurrency(k.text(satir, kNo)).wholePart());
  const qint64 kurumId = k.text(satir, kKurumId).trimmed().toLongLong();
  QList<WebBordro::FarkliKisi> kisiler;
  const bool tamam = Komut::Calistir(kAd + QStringLiteral(":PersonelListesiniDoldur"), [&] {
    gezintiyiBirak();
    gezinti_ = gezintiDonemi(secili_, no, k.text(satir, kAdi).trimmed());
    if (!gezinti_) return;
    yukluKurumId_ = kurumId;
    kisiler = WebBordro::PersonelListesiniDoldur(staging_, kurumId, gezinti_->BordroDb, gezinti_->Ay, kodlar_);
  }, Komut::HataDavranisi::Uyari, this);
  if (!tamam) {
    gezintiyiBirak();
    return;
  }
  bool yeniAtamaVar = false;
  {
    Sheet::UpdateBatch toplu(p);
    for (const WebBordro::FarkliKisi& s : kisiler) {
      const int r = p.appendRow();
      p.setTexts(r, 1, {s.perSiraNo > 0 ? QString::number(s.perSiraNo) : QString(), s.adSoyad,
                        QString::number(s.personelId, 'f', 0)});
      yeniAtamaVar = yeniAtamaVar || s.perSiraNo <= 0;
    }
  }
  durumuYaz(yeniAtamaVar);
  if (p.maxRows() >= 1) {
    vspPersonel_->setActiveCell(1, 1);
    FarklariGoster(1);
  }
}

void frmInternetPersonelKontrol::FarklariGoster(int satir) {
  const Sheet& p = vspPersonel_->sheet();
  if (calistirici_->calisiyor() || !yukluKurumId_ || !gezinti_ || satir < 1 || satir > p.maxRows()) return;
  lstFarklar_->clear();
  const qint64 kurumId = yukluKurumId_;
  const WebBordro::FarkliKisi kisi{int(MGenel::NullToCurrency(p.text(satir, kPerNo)).wholePart()),
                                   p.text(satir, kPerAd).trimmed(), p.text(satir, kPerId).trimmed().toDouble()};
  Komut::Calistir(kAd + QStringLiteral(":FarklariGoster"), [&] {
    lstFarklar_->addItems(WebBordro::KisiFarklari(staging_, gezinti_->BordroDb, gezinti_->Ay, kisi, kurumId, kodlar_));
  }, Komut::HataDavranisi::Uyari, this);
}

void frmInternetPersonelKontrol::SonucEkraniAc(int satir) {
  const Sheet& p = vspPersonel_->sheet();
  if (calistirici_->calisiyor() || !yukluKurumId_ || !gezinti_ || satir < 1 || satir > p.maxRows()) return;
  const qint32 no = qint32(MGenel::NullToCurrency(p.text(satir, kPerNo)).wholePart());
  if (no <= 0) return;   // a new appointment has no results in this institution
  Form_Per_Maas_Ayrinti::Istek istek;
  istek.perNo = no;
  istek.perAdiSoyadi = p.text(satir, kPerAd).trimmed();
  istek.formAdi = kAd;
  istek.hesapAyi = gezinti_->Ay;
  istek.donem = gezinti_;
  IzgaraKisiGezgini gezgin(vspPersonel_);
  istek.gezgin = &gezgin;
  Komut::Calistir(kAd + QStringLiteral(":SonucEkraniAc"), [&] {
    Form_Per_Maas_Ayrinti f(haklar_, istek, this);
    mvx::ui::execModal(f);
  }, Komut::HataDavranisi::Uyari, this);
  PersonelListesiniDoldur(yukluSatir());
}

void frmInternetPersonelKontrol::Command1_Click() {
  if (calistirici_->calisiyor()) return;
  const Sheet& k = vspKurumlar_->sheet();
  QList<WebBordro::FarkliKurum> kurumlar;
  for (int r = 1; r <= k.maxRows(); ++r)
    kurumlar << WebBordro::FarkliKurum{int(MGenel::NullToCurrency(k.text(r, kNo)).wholePart()), k.text(r, kAdi).trimmed(), 0,
                                       k.text(r, kMeb).trimmed(), k.text(r, kKurumId).trimmed().toLongLong()};
  const int secilen = yukluSatir();
  gezintiyiBirak();
  const Donem donem = secili_;
  auto satirlar = std::make_shared<QList<WebBordro::DegisiklikListesiSatiri>>();
  mvx::arkaplan::EsZamanliIlerleme* ilerleme = &calistirici_->ilerleme();
  calistirici_->baslat(
      kAd + QStringLiteral(":DegisiklikListesiHazirla"),
      [donem, kurumlar, satirlar, ilerleme] {
        mvx::arkaplan::KendiBaglantilari b(donem);
        *satirlar = WebBordro::DegisiklikListesiHazirla({donem.ProgramYolu, donem.yil(), donem.Ay, b.donem().SabitDb},
                                                        kurumlar, *ilerleme);
      },
      [this, satirlar, secilen] {
        MaasKarsilastirma::DegisiklikListesi liste(bilgi_);
        liste.temizle();
        for (const WebBordro::DegisiklikListesiSatiri& s : *satirlar) {
          MaasKarsilastirma::DegisiklikSatiri d;
          d.vergiNo = s.vergiNo;
          d.saymanlikNo = s.tcKimlikNo;
          d.degisiklik = s.degisiklik;
          d.eski = s.eskiBilgi;
          d.yeni = s.yeniBilgi;
          liste.ekle(s.kurumAdi, s.personelAdi, {d});
        }
        if (secilen) PersonelListesiniDoldur(secilen);
        if (calistirici_->ilerleme().iptalIstendi()) return;
        ArKrmMaliyeDegisiklikListesi rapor(bilgi_, Module_Ortak::AyAdiGetir(secili_.Ay) + u'/' + secili_.CalismaYili);
        rpt::ReportViewer::exec(rapor, this);
      });
}
