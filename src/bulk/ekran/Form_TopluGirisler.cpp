#include "bulk/ekran/Form_TopluGirisler.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "bulk/ekran/TopluEkranOrtak.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "common/ekran/ListeFormu.h"
#include "deductions/BesKisileri.h"
#include "deductions/BesSirketleri.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/UpDownArrows.h"
#include "shell/AyDegisimi.h"
#include "personnel/MotorServisleri.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using TopluGirisler::Bilgi;

namespace {

QLineEdit* aralikKutusu(QWidget* ust, const QString& ad) {
  auto* k = new QLineEdit(ust);
  k->setObjectName(ad);
  k->setAlignment(Qt::AlignRight);
  k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 14);
  return k;
}

}  // namespace

Form_TopluGirisler::Form_TopluGirisler(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar), personel_(0, sSec), ozel_(0, 4), diger_(0, 3),
      secim_(personel_, sSec) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("TOPLU BİLGİ İŞLEME")));

  // ---- the item and its panels ----
  auto* fraBilgi = new QGroupBox(QStringLiteral("Hangi Bilgi"), this);
  fraBilgi->setObjectName(QStringLiteral("fraBilgi"));
  auto* bd = new QVBoxLayout(fraBilgi);
  Cmb_Bilgi_ = new QComboBox(fraBilgi);
  Cmb_Bilgi_->setObjectName(QStringLiteral("Cmb_Bilgi"));
  bd->addWidget(Cmb_Bilgi_);
  auto* yigin = new QStackedWidget(fraBilgi);
  bd->addWidget(yigin, 1);
  auto panel = [&](const QString& ad, const QString& baslik) {
    auto* p = new QGroupBox(baslik, yigin);
    p->setObjectName(ad);
    new QVBoxLayout(p);
    yigin->addWidget(p);
    return p;
  };
  auto kombo = [&](QGroupBox* p, const QString& ad) {
    auto* k = new QComboBox(p);
    k->setObjectName(ad);
    p->layout()->addWidget(k);
    static_cast<QVBoxLayout*>(p->layout())->addStretch(1);
    connect(k, &QComboBox::activated, this, [this] { Cmd_Aktarma_->setEnabled(true); });
    return k;
  };
  QGroupBox* pVarYok = panel(QStringLiteral("fraVarYok"), QString());
  optVar_ = new QRadioButton(QStringLiteral("Var"), pVarYok);
  optVar_->setObjectName(QStringLiteral("optVar"));
  optYok_ = new QRadioButton(QStringLiteral("Yok"), pVarYok);
  optYok_->setObjectName(QStringLiteral("optYok"));
  static_cast<QVBoxLayout*>(pVarYok->layout())->addWidget(optVar_, 0, Qt::AlignLeft);
  static_cast<QVBoxLayout*>(pVarYok->layout())->addWidget(optYok_, 0, Qt::AlignLeft);
  static_cast<QVBoxLayout*>(pVarYok->layout())->addStretch(1);
  for (QRadioButton* o : {optVar_, optYok_}) connect(o, &QRadioButton::clicked, this, [this] { Cmd_Aktarma_->setEnabled(true); });
  QGroupBox* pMiktar = panel(QStringLiteral("fraMiktar"), QStringLiteral("Miktar"));
  Txt_Miktar_ = new mvx::ui::NumberEdit(pMiktar);
  Txt_Miktar_->setObjectName(QStringLiteral("Txt_Miktar"));
  pMiktar->layout()->addWidget(Txt_Miktar_);
  static_cast<QVBoxLayout*>(pMiktar->layout())->addStretch(1);
  connect(Txt_Miktar_, &QLineEdit::textChanged, this, &Form_TopluGirisler::AktarmaKontrol);
  QGroupBox* pBes = panel(QStringLiteral("fraBes"), QStringLiteral("Bes şirketi"));
  CMB_BES_ = kombo(pBes, QStringLiteral("CMB_BES"));
  QGroupBox* pEs = panel(QStringLiteral("fraEsDurumu"), QStringLiteral("Eş Durumu"));
  Cmb_Es_Durumu_ = kombo(pEs, QStringLiteral("Cmb_Es_Durumu"));
  QGroupBox* pOzel = panel(QStringLiteral("fraOzelKesintiler"), QStringLiteral("Özel Kesintiler"));
  Sp_OzelKesintiler_ = new mvx::grid::GridView(pOzel);
  Sp_OzelKesintiler_->setObjectName(QStringLiteral("Sp_OzelKesintiler"));
  Sp_OzelKesintiler_->setSheet(&ozel_);
  Sp_OzelKesintiler_->setVisibleRowsHint(5);
  pOzel->layout()->addWidget(Sp_OzelKesintiler_);
  QGroupBox* pSendika = panel(QStringLiteral("fraSendika"), QStringLiteral("Sendika Adı"));
  Cmb_Sendika_ = kombo(pSendika, QStringLiteral("Cmb_Sendika"));
  QGroupBox* pIslem = panel(QStringLiteral("fraIslemKodu"), QStringLiteral("İşlem Kodu"));
  Cmb_Islem_Kodu_ = kombo(pIslem, QStringLiteral("Cmb_Islem_Kodu"));
  QGroupBox* pUcretli = panel(QStringLiteral("fraUcretli"), QStringLiteral("Ücretli Per"));
  Cmb_Ucretli_Per_ = kombo(pUcretli, QStringLiteral("Cmb_Ucretli_Per"));
  QGroupBox* pDiger = panel(QStringLiteral("fraDigerKesintiler"), QStringLiteral("Diğer Kesintiler"));
  Sp_DigerKesintiler_ = new mvx::grid::GridView(pDiger);
  Sp_DigerKesintiler_->setObjectName(QStringLiteral("Sp_DigerKesintiler"));
  Sp_DigerKesintiler_->setSheet(&diger_);
  Sp_DigerKesintiler_->setVisibleRowsHint(5);
  pDiger->layout()->addWidget(Sp_DigerKesintiler_);
  auto* pBos = new QWidget(yigin);
  pBos->setObjectName(QStringLiteral("fraBos"));
  yigin->addWidget(pBos);
  // The panel of each item, in list order ("Ek Ödeme Almıyor" offers "Var" / "Yok" too).
  paneller_ = {pVarYok, pMiktar, pBes, pMiktar, pMiktar, pEs, pOzel, pSendika, pIslem, pUcretli, pDiger, pVarYok};
  connect(Cmb_Bilgi_, &QComboBox::currentIndexChanged, this, &Form_TopluGirisler::bilgiSecildi);

  TopluEkran::Basliklar(ozel_, {QStringLiteral("Özel Kesintiler"), QStringLiteral("Miktar"), QStringLiteral("Onay"), QString()});
  ozel_.setFormat(CellRange::column(2), CellFormat::number(2, 0, 999999999999.99));
  ozel_.setFormat(CellRange::column(3), CellFormat::check());
  ozel_.setLocked(CellRange::column(1), true);
  ozel_.setColHidden(4, true);
  TopluEkran::Basliklar(diger_, {QStringLiteral("Diğer Kesintiler"), QStringLiteral("Miktar"), QStringLiteral("Onay")});
  diger_.setFormat(CellRange::column(2), CellFormat::number(2, 0, 999999999999.99));
  diger_.setLocked(CellRange::column(1), true);
  diger_.setColHidden(3, true);
  connect(&ozel_, &mvx::grid::Sheet::dataChanged, this, [this] {
    Cmd_Aktarma_->setEnabled(ozel_.countTicked(3) > 0);
  });
  connect(&diger_, &mvx::grid::Sheet::dataChanged, this, [this] { Cmd_Aktarma_->setEnabled(true); });

  // ---- the ranges ----
  auto* fraAy = new QGroupBox(QStringLiteral("Hangi Aylara"), this);
  fraAy->setObjectName(QStringLiteral("fraAylar"));
  auto* ad = new QGridLayout(fraAy);
  txt_Ay_Baslangic_ = aralikKutusu(fraAy, QStringLiteral("txt_Ay_Baslangic"));
  txt_Ay_Bitis_ = aralikKutusu(fraAy, QStringLiteral("txt_Ay_Bitis"));
  auto* okAy1 = new mvx::ui::UpDownArrows(fraAy);
  auto* okAy2 = new mvx::ui::UpDownArrows(fraAy);
  for (auto [ok, kutu] : {std::pair{okAy1, txt_Ay_Baslangic_}, std::pair{okAy2, txt_Ay_Bitis_}}) {
    ok->setBuddy(kutu);
    ok->setRange(1, 12);
  }
  ad->addWidget(new QLabel(QStringLiteral("Başlangıç"), fraAy), 0, 0);
  ad->addWidget(txt_Ay_Baslangic_, 0, 1);
  ad->addWidget(okAy1, 0, 2);
  ad->addWidget(new QLabel(QStringLiteral("Bitiş"), fraAy), 1, 0);
  ad->addWidget(txt_Ay_Bitis_, 1, 1);
  ad->addWidget(okAy2, 1, 2);
  txt_Ay_Baslangic_->setText(QStringLiteral("1"));
  txt_Ay_Bitis_->setText(QStringLiteral("12"));

  auto* fraPer = new QGroupBox(QStringLiteral("Personel"), this);
  fraPer->setObjectName(QStringLiteral("fraPersonelAraligi"));
  auto* pd = new QGridLayout(fraPer);
  Txt_Personel_Baslangic_ = aralikKutusu(fraPer, QStringLiteral("Txt_Personel_Baslangic"));
  Txt_Personel_Bitis_ = aralikKutusu(fraPer, QStringLiteral("Txt_Personel_Bitis"));
  okPersonelBaslangic_ = new mvx::ui::UpDownArrows(fraPer);
  okPersonelBitis_ = new mvx::ui::UpDownArrows(fraPer);
  pd->addWidget(new QLabel(QStringLiteral("Başlangıç"), fraPer), 0, 0);
  pd->addWidget(Txt_Personel_Baslangic_, 0, 1);
  pd->addWidget(okPersonelBaslangic_, 0, 2);
  pd->addWidget(new QLabel(QStringLiteral("Bitiş"), fraPer), 1, 0);
  pd->addWidget(Txt_Personel_Bitis_, 1, 1);
  pd->addWidget(okPersonelBitis_, 1, 2);

  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_ = new QCheckBox(QStringLiteral("İşten Ayrılan Personeller Gözükmesin"), this);
  CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->setObjectName(QStringLiteral("CHK_ISTEN_AYRILANLAR_GOZUKMESIN"));
  CHK_45_YASINDAN_KUCUKLER_ = new QCheckBox(QStringLiteral("Sadece 45 Yaşından Küçük Personeller Çıksın"), this);
  CHK_45_YASINDAN_KUCUKLER_->setObjectName(QStringLiteral("CHK_45_YASINDAN_KUCUKLER"));
  for (QCheckBox* k : {CHK_ISTEN_AYRILANLAR_GOZUKMESIN_, CHK_45_YASINDAN_KUCUKLER_})
    connect(k, &QCheckBox::clicked, this, [this] {
      Komut::Calistir(kAd + QStringLiteral(":PersonelListesiYukle"), [this] { PersonelListesiYukle(); },
                      Komut::HataDavranisi::Uyari, this);
    });

  // ---- the persons ----
  auto* fraPersonel = new QGroupBox(QStringLiteral("Personel Seçimi"), this);
  fraPersonel->setObjectName(QStringLiteral("fraPersonelSecimi"));
  auto* psd = new QVBoxLayout(fraPersonel);
  Sp_Personel_ = new mvx::grid::GridView(fraPersonel);
  Sp_Personel_->setObjectName(QStringLiteral("Sp_Personel"));
  Sp_Personel_->setVisibleRowsHint(14);
  psd->addWidget(Sp_Personel_, 1);
  TopluEkran::Basliklar(personel_, {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Ücret Durumu"),
                                    QStringLiteral("Doğum Tarihi"), QStringLiteral("Yaş"), QStringLiteral(".")});
  personel_.setFormat(CellRange::column(sNo), CellFormat::integer());
  personel_.setFormat(CellRange::column(sYas), CellFormat::integer());
  personel_.setLocked(CellRange::columns(sNo, sYas), true);
  secim_.setSiralanabilirSonSutun(sSec);
  baglayici_ = new mvx::liste::ListeSecimBaglayici(Sp_Personel_, secim_);
  baglayici_->aralikKutulari(Txt_Personel_Baslangic_, Txt_Personel_Bitis_, okPersonelBaslangic_, okPersonelBitis_,
                             mvx::liste::ListeSecimi::KilitliHucre::Atla);
  connect(Sp_Personel_, &mvx::grid::GridView::cellRightClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1) personel_.sortRows({{col, Qt::DescendingOrder}, {sUcretDurumu, Qt::DescendingOrder}});
  });

  CMD_ISARET_ = new QToolButton(this);
  CMD_ISARET_->setObjectName(QStringLiteral("CMD_ISARET"));
  CMD_ISARET_->setIcon(QIcon::fromTheme(QStringLiteral("edit-select-all")));
  CMD_ISARET_->setToolTip(QStringLiteral("Tümünü İşaretle"));
  CMD_ISARET_->setAutoRaise(true);
  connect(CMD_ISARET_, &QToolButton::clicked, this, [this] {
    hepsiIsaretli_ = !hepsiIsaretli_;
    secim_.tumunuIsaretle(hepsiIsaretli_);
    if (hepsiIsaretli_) Txt_Personel_Bitis_->setText(QString::number(personel_.maxRows()));
    CMD_ISARET_->setIcon(QIcon::fromTheme(hepsiIsaretli_ ? QStringLiteral("edit-clear") : QStringLiteral("edit-select-all")));
    CMD_ISARET_->setToolTip(hepsiIsaretli_ ? QStringLiteral("İşaretleri Kaldır") : QStringLiteral("Tümünü İşaretle"));
  });

  Cmd_Aktarma_ = new QPushButton(QStringLiteral("Aktar (F2)"), this);
  Cmd_Aktarma_->setObjectName(QStringLiteral("Cmd_Aktarma"));
  auto* cikis = new QPushButton(QStringLiteral("Çı&kış"), this);
  cikis->setObjectName(QStringLiteral("Command2"));
  for (QPushButton* b : {Cmd_Aktarma_, cikis}) b->setAutoDefault(false);
  ilerleme_ = new mvx::liste::ListeIlerlemeCercevesi(false, this);
  ilerleme_->setObjectName(QStringLiteral("fraAktarma"));


  auto* sol = new QVBoxLayout;
  sol->addWidget(fraBilgi, 1);
  auto* araliklar = new QHBoxLayout;
  araliklar->addWidget(fraAy);
  araliklar->addWidget(fraPer);
  sol->addLayout(araliklar);
  sol->addWidget(CHK_ISTEN_AYRILANLAR_GOZUKMESIN_);
  sol->addWidget(CHK_45_YASINDAN_KUCUKLER_);
  auto* sag = new QVBoxLayout;
  auto* isaretSatiri = new QHBoxLayout;
  isaretSatiri->addWidget(CMD_ISARET_);
  isaretSatiri->addStretch(1);
  sag->addLayout(isaretSatiri);
  sag->addWidget(fraPersonel, 1);
  auto* ust = new QHBoxLayout;
  ust->addLayout(sol, 2);
  ust->addLayout(sag, 3);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addStretch(1);
  dugmeler->addWidget(Cmd_Aktarma_);
  dugmeler->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addWidget(ilerleme_);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->bindKey(QKeyCombination(Qt::Key_F2), Cmd_Aktarma_);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  connect(Cmd_Aktarma_, &QPushButton::clicked, this, &Form_TopluGirisler::Cmd_Aktarma_Click);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);

  Komut::Calistir(kAd + QStringLiteral(":Form:Load"), [&] {
    PersonelListesiYukle();
    Cmb_Bilgi_->addItems(TopluGirisler::BilgiAdlari());
    Cmb_Sendika_->addItem(QString());
    Cmb_Sendika_->addItems(Personel::Motor::SendikaAdlari(durum().donem));
    CMB_BES_->addItem(QString(), 0);
    for (const BesSirketleri::Sirket& s : BesSirketleri::AdSirasiyla(durum().SabitDb)) CMB_BES_->addItem(s.adi, s.kodu);
    MGenel::IslemKodlariDoldur(*Cmb_Islem_Kodu_);
    Cmb_Ucretli_Per_->addItems(TopluGirisler::UcretliSecenekleri());
    Cmb_Es_Durumu_->addItems(TopluGirisler::EsDurumuSecenekleri());
    OzelKesintiYukle();
    Txt_Personel_Baslangic_->setText(QStringLiteral("1"));
    Txt_Personel_Bitis_->setText(QString::number(personel_.maxRows()));
  }, Komut::HataDavranisi::DevamEdilebilir, this);
  for (QComboBox* k : {CMB_BES_, Cmb_Es_Durumu_, Cmb_Sendika_, Cmb_Islem_Kodu_, Cmb_Ucretli_Per_}) k->setCurrentIndex(-1);
  Cmb_Bilgi_->setCurrentIndex(0);
  bilgiSecildi(0);
  // The stack shows the chosen item's panel.
  connect(Cmb_Bilgi_, &QComboBox::currentIndexChanged, yigin, [this, yigin](int i) {
    if (i >= 0 && i < paneller_.size()) yigin->setCurrentWidget(paneller_[i]);
  });
  yigin->setCurrentWidget(paneller_[0]);
  resize(1150, 640);
  davranis_->centerOverMainWindow();
}

Form_TopluGirisler::~Form_TopluGirisler() = default;

QComboBox* Form_TopluGirisler::kutu(const QString& ad) const { return findChild<QComboBox*>(ad); }

void Form_TopluGirisler::closeEvent(QCloseEvent* event) {
  if (ilerleme_->kapanisiDurdur(event)) return;
  QDialog::closeEvent(event);
}

void Form_TopluGirisler::PersonelListesiYukle() {
  mvx::ui::BusyCursor kum;
  BesKisileri::Filtre f;
  f.ayrilanlarGizli = CHK_ISTEN_AYRILANLAR_GOZUKMESIN_->isChecked();
  f.sadece45Alti = CHK_45_YASINDAN_KUCUKLER_->isChecked();
  const QList<BesKisileri::Kisi> kisiler = BesKisileri::Kisiler(durum().donem, f, kAd + QStringLiteral(":PersonelListesiYukle"));
  mvx::grid::Sheet::UpdateBatch toplu(personel_);
  personel_.setMaxRows(0);
  tcKimlikNolari_.clear();
  for (const BesKisileri::Kisi& k : kisiler) {
    tcKimlikNolari_.insert(k.siraNo, k.tcKimlikNo);
    const int r = secim_.satirEkle(false);
    personel_.setText(r, sNo, QString::number(k.siraNo));
    personel_.setText(r, sAdSoyad, k.adSoyad().trimmed());
    personel_.setText(r, sUcretDurumu, TopluGirisler::UcretDurumu(k.ucretli));
    personel_.setText(r, sDogumTarihi, k.dogumTarihi.isValid() ? k.dogumTarihi.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    personel_.setText(r, sYas, QString::number(k.yas));
  }
  baglayici_->aralikSinirlariniYenile();
}

void Form_TopluGirisler::OzelKesintiYukle() {
  ozel_.setMaxRows(0);
  for (const TopluGirisler::OzelKesinti& k : TopluGirisler::OzelKesintiYukle(durum().donem)) {
    const int r = ozel_.appendRow();
    ozel_.setText(r, 1, k.tur);
    ozel_.setText(r, 2, k.tutar.toRegionalText(2, false));
    ozel_.setText(r, 3, QStringLiteral("0"));
    ozel_.setText(r, 4, QString::number(k.no));
  }
  diger_.setMaxRows(0);
  for (const QString& ad : TopluGirisler::DigerKesintiAdlari(durum().donem)) {
    const int r = diger_.appendRow();
    diger_.setText(r, 1, ad);
  }
}

void Form_TopluGirisler::bilgiSecildi(int sira) {
  Q_UNUSED(sira);
  Cmd_Aktarma_->setEnabled(false);
}

void Form_TopluGirisler::AktarmaKontrol() {
  Cmd_Aktarma_->setEnabled(Cmb_Bilgi_->currentIndex() >= 0 && !Txt_Miktar_->text().trimmed().isEmpty());
}

TopluGirisler::Istek Form_TopluGirisler::istek() const {
  TopluGirisler::Istek i;
  i.bilgi = Bilgi(Cmb_Bilgi_->currentIndex());
  i.var = optVar_->isChecked();
  i.tutar = Txt_Miktar_->amount().value_or(Para());
  switch (i.bilgi) {
    case Bilgi::BireyselEmeklilik: i.kod = CMB_BES_->currentData().toInt(); break;
    case Bilgi::EsDurumu: i.kod = std::max(0, Cmb_Es_Durumu_->currentIndex()); break;
    case Bilgi::Ucretli: i.kod = std::max(0, Cmb_Ucretli_Per_->currentIndex()); break;
    case Bilgi::SendikaAdi: i.metin = Cmb_Sendika_->currentText().trimmed(); break;
    case Bilgi::IslemKodu: i.metin = Cmb_Islem_Kodu_->currentText().trimmed(); break;
    default: break;
  }
  for (int r = 1; r <= ozel_.maxRows(); ++r) {
    TopluGirisler::OzelKesinti k;
    k.no = int(MGenel::NullToCurrency(ozel_.text(r, 4)).wholePart());
    k.tur = ozel_.text(r, 1);
    k.tutar = MGenel::NullToCurrency(ozel_.text(r, 2));
    k.onay = ozel_.isTicked(r, 3);
    i.ozelKesintiler << k;
  }
  for (int r = 1; r <= std::min(10, diger_.maxRows()); ++r) i.digerKesintiler[size_t(r - 1)] = MGenel::NullToCurrency(diger_.text(r, 2));
  for (int r : secim_.isaretliSatirlar()) {
    i.kisiler << qint32(MGenel::NullToCurrency(personel_.text(r, sNo)).wholePart());
    const qint32 no = i.kisiler.back();
    i.kimlikler << Cakisma::KisiYap(no, durum().AktifAy, tcKimlikNolari_.value(no), personel_.text(r, sAdSoyad), {});
  }
  return i;
}

void Form_TopluGirisler::Cmd_Aktarma_Click() {
  if (ilerleme_->calisiyor() || !Cmd_Aktarma_->isEnabled()) return;
  if (!haklar_.yazma) {
    TopluEkran::YetkiYok(this);
    return;
  }
  // A typed amount is read the regional way; anything else is told before anything changes.
  const Bilgi b = Bilgi(Cmb_Bilgi_->currentIndex());
  if ((b == Bilgi::LojmanKesintisi || b == Bilgi::Ikraz || b == Bilgi::IlksanIkraz) && !Txt_Miktar_->commit()) return;
  TopluGirisler::Istek i = istek();
  if (b != Bilgi::OzelKesinti &&
      !Komut::Calistir(kAd + QStringLiteral(":Cmd_Aktarma_Click"), [&] {
        std::tie(i.ayBaslangic, i.ayBitis) = TopluGirisler::AyAraligi(txt_Ay_Baslangic_->text(), txt_Ay_Bitis_->text());
      }, Komut::HataDavranisi::Uyari, this))
    return;
  const QString soru = QStringLiteral("AKTARMA İŞLEMİ BAŞLATILACAKTIR.\n\n\n\nSEÇİLİ PERSONELLER ÜZERİNDEKİ BİLGİ\n\n"
                                      "EKRANDA SEÇTİĞİNİZ YENİ BİLGİ İLE DEĞİŞTİRİLECEKTİR.\n\n\n\nDEVAM EDİLSİN Mİ ?\n\n");
  if (mvx::ui::showMessage({soru, QStringLiteral("DİKKAT"), mvx::ui::Icon::Question, mvx::ui::Buttons::YesNoCancel,
                            mvx::ui::Answer::Yes},
                           this) != mvx::ui::Answer::Yes)
    return;
  if (i.kisiler.isEmpty()) {
    mvx::ui::showMessage({QStringLiteral("Toplu işlem yapılacak personel seçmediniz."), QStringLiteral("UYARI"),
                          mvx::ui::Icon::Critical, mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                         this);
    return;
  }
  bool tamam = false;
  ilerleme_->calistir(Cmd_Aktarma_, [&] {
    tamam = Komut::Calistir(kAd + QStringLiteral(":Cmd_Aktarma_Click"),
                            [&] { sonuc_ = TopluGirisler::Aktar(durum().donem, i, *ilerleme_); }, Komut::HataDavranisi::Uyari,
                            this);
    return tamam;
  });
  if (tamam) mvx::ui::info(TopluGirisler::SonucMesaji(sonuc_), QStringLiteral("Bilgi"), this);
}
