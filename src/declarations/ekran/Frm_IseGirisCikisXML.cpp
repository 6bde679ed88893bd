#include "declarations/ekran/Frm_IseGirisCikisXML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/FrmKlasorSec.h"
#include "common/ekran/ListeKutulari.h"
#include "declarations/ekran/BildirgeEkranOrtak.h"
#include "declarations/IseGirisCikisListesi.h"
#include "declarations/SgkAyarDosyasi.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkListesi.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/tanimlar/Tanimlar.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;
using namespace Bildirge;

namespace {

using BildirgeEkran::kutu;
using BildirgeEkran::acilirListe;
using BildirgeEkran::isaret;

QDateEdit* tarihKutusu(QWidget* sahip, const QString& ad) {
  auto* t = new QDateEdit(QDate::currentDate(), sahip);
  t->setObjectName(ad);
  t->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  t->setCalendarPopup(true);
  return t;
}

constexpr int kTurBelge = 6, kTurGorev = 7, kTurKol = 8;

}  // namespace

Frm_IseGirisCikisXML* Frm_IseGirisCikisXML::Ac(const EkranIstegi& istek) {
  durum().AcilanFormAdi = kFormAdi;
  return new Frm_IseGirisCikisXML(istek.haklar, istek.sahip);
}

Frm_IseGirisCikisXML::Frm_IseGirisCikisXML(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(kFormAdi);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  kur();
  GirisCikisEkraniHazirla();
  resize(1280, 660);
  genelmodule::CenterForm(this);
}

Frm_IseGirisCikisXML::~Frm_IseGirisCikisXML() = default;

void Frm_IseGirisCikisXML::kur() {
  // ---- mode, dates, month, sources, reasons ----
  auto* Frame3 = new QGroupBox(QStringLiteral("İşlem Seçimi"), this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  OPT_GIRIS_ = new QRadioButton(QStringLiteral("İşe Giriş"), Frame3);
  OPT_GIRIS_->setObjectName(QStringLiteral("OPT_GIRIS"));
  OPT_CIKIS_ = new QRadioButton(QStringLiteral("İşten Çıkış"), Frame3);
  OPT_CIKIS_->setObjectName(QStringLiteral("OPT_CIKIS"));
  OPT_GIRIS_->setChecked(true);
  auto* islem = new QHBoxLayout(Frame3);
  islem->addWidget(OPT_GIRIS_);
  islem->addWidget(OPT_CIKIS_);

  LBL_ISLEM_TURU_ = new QLabel(QStringLiteral(" İŞE GİRİŞ XML OLUŞTURMA"), this);
  LBL_ISLEM_TURU_->setObjectName(QStringLiteral("LBL_ISLEM_TURU"));
  QFont f = LBL_ISLEM_TURU_->font();
  f.setBold(true);
  LBL_ISLEM_TURU_->setFont(f);

  TXT_BASLAMA_TARIHI_ = tarihKutusu(this, QStringLiteral("TXT_BASLAMA_TARIHI"));
  TXT_BITIS_TARIHI_ = tarihKutusu(this, QStringLiteral("TXT_BITIS_TARIHI"));
  Cmb_Ay1_ = acilirListe(this, QStringLiteral("Cmb_Ay1"));

  auto* fraMaas = new QGroupBox(QStringLiteral("Maaş Seçimi"), this);
  fraMaas->setObjectName(QStringLiteral("fraMaas"));
  Chk_Maas_ = isaret(fraMaas, QStringLiteral("Chk_Maas"), QStringLiteral("Maaş"), true);
  chk_EkDers_ = isaret(fraMaas, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders"), true);
  Chk_Kistel_ = isaret(fraMaas, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel"), true);
  chk_Fark_ = isaret(fraMaas, QStringLiteral("chk_Fark"), QStringLiteral("Fark"), true);
  auto* maas = new QHBoxLayout(fraMaas);
  for (QCheckBox* c : {Chk_Maas_, chk_EkDers_, Chk_Kistel_, chk_Fark_}) maas->addWidget(c);

  CMB_EKSIK_GUN_NEDENI_ = acilirListe(this, QStringLiteral("CMB_EKSIK_GUN_NEDENI"));
  CMB_ISTEN_CIKIS_NEDENI_ = acilirListe(this, QStringLiteral("CMB_ISTEN_CIKIS_NEDENI"));
  for (QComboBox* c : {CMB_EKSIK_GUN_NEDENI_, CMB_ISTEN_CIKIS_NEDENI_}) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(30);
  }
  CHK_ISLEM_GORENLER_CIKSIN_ = isaret(this, QStringLiteral("CHK_ISLEM_GORENLER_CIKSIN"),
                                      QStringLiteral("Daha Önce İşlem Yapılanları da Göster"), false);

  TXT_DOSYA_YERI_ = kutu(this, QStringLiteral("TXT_DOSYA_YERI"));
  // A folder such as a user's documents folder shows whole.
  TXT_DOSYA_YERI_->setMinimumWidth(TXT_DOSYA_YERI_->fontMetrics().horizontalAdvance(QStringLiteral("/home/kullanıcı/Belgeler/SGK")) + 16);
  auto* CMD_DOSYA_YERI_SEC = mvx::ui::namedButton(this, QStringLiteral("CMD_DOSYA_YERI_SEC"), QStringLiteral("..."));
  CMD_DOSYA_YERI_SEC->setFixedWidth(CMD_DOSYA_YERI_SEC->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
  TXT_DOSYA_ADI_GIRIS_ = kutu(this, QStringLiteral("TXT_DOSYA_ADI_GIRIS"), 100);
  TXT_DOSYA_ADI_CIKIS_ = kutu(this, QStringLiteral("TXT_DOSYA_ADI_CIKIS"), 100);

  auto* secimler = new QGridLayout;
  int r = 0;
  const auto satir = [&](const QString& metin, QWidget* w, QWidget* ek = nullptr) {
    auto* e = new QLabel(metin, this);
    e->setBuddy(w);
    secimler->addWidget(e, r, 0);
    if (ek) {
      auto* h = new QHBoxLayout;
      h->addWidget(w, 1);
      h->addWidget(ek);
      secimler->addLayout(h, r, 1);
    } else {
      secimler->addWidget(w, r, 1);
    }
    ++r;
  };
  secimler->addWidget(Frame3, r++, 0, 1, 2);
  secimler->addWidget(LBL_ISLEM_TURU_, r++, 0, 1, 2);
  satir(QStringLiteral(" Başlangıç Tarihi"), TXT_BASLAMA_TARIHI_);
  satir(QStringLiteral(" Bitiş Tarihi"), TXT_BITIS_TARIHI_);
  satir(QStringLiteral("Ait Olduğu Dönem"), Cmb_Ay1_);
  secimler->addWidget(fraMaas, r++, 0, 1, 2);
  secimler->addWidget(new QLabel(QStringLiteral("SGK Primi Olmayanlar İçin Eksik Gün Nedeni"), this), r++, 0, 1, 2);
  secimler->addWidget(CMB_EKSIK_GUN_NEDENI_, r++, 0, 1, 2);
  secimler->addWidget(new QLabel(QStringLiteral("İşten Çıkış Nedeni"), this), r++, 0, 1, 2);
  secimler->addWidget(CMB_ISTEN_CIKIS_NEDENI_, r++, 0, 1, 2);
  secimler->addWidget(CHK_ISLEM_GORENLER_CIKSIN_, r++, 0, 1, 2);
  satir(QStringLiteral("Dosyanın Yeri"), TXT_DOSYA_YERI_, CMD_DOSYA_YERI_SEC);
  secimler->addWidget(new QLabel(QStringLiteral("Dosya Adı"), this), r++, 0, 1, 2);
  satir(QStringLiteral(" İşe Giriş"), TXT_DOSYA_ADI_GIRIS_);
  satir(QStringLiteral(" İşten Çıkış"), TXT_DOSYA_ADI_CIKIS_);
  secimler->setRowStretch(r, 1);

  // ---- the workplace frame (hidden on opening) ----
  FRA_ISYERI_SGK_BILGILERI_ = new QGroupBox(QStringLiteral("İŞYERİ SGK BİLGİLERİ"), this);
  FRA_ISYERI_SGK_BILGILERI_->setObjectName(QStringLiteral("FRA_ISYERI_SGK_BILGILERI"));
  FRA_ISYERI_SGK_BILGILERI_->setWindowFlags(Qt::Tool);
  FRA_ISYERI_SGK_BILGILERI_->setWindowTitle(QStringLiteral("İŞYERİ SGK BİLGİLERİ"));
  TXT_ISYERI_SICIL_NO_ = kutu(FRA_ISYERI_SGK_BILGILERI_, QStringLiteral("TXT_ISYERI_SICIL_NO"), 23);
  TXT_ISYERI_UNVANI_ = kutu(FRA_ISYERI_SGK_BILGILERI_, QStringLiteral("TXT_ISYERI_UNVANI"));
  TXT_ISYERI_ADRESI_ = kutu(FRA_ISYERI_SGK_BILGILERI_, QStringLiteral("TXT_ISYERI_ADRESI"));
  CMB_CSGB_ISKOLU_ = acilirListe(FRA_ISYERI_SGK_BILGILERI_, QStringLiteral("CMB_CSGB_ISKOLU"));
  CMB_CSGB_ISKOLU_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  CMB_CSGB_ISKOLU_->setMinimumContentsLength(40);
  sprPersonelTuru_ = new GridView(FRA_ISYERI_SGK_BILGILERI_);
  sprPersonelTuru_->setObjectName(QStringLiteral("sprPersonelTuru"));
  {
    mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
    s.setMaxCols(8);
    const QStringList b{QStringLiteral("S"),          QStringLiteral("Personel Kodu"), QStringLiteral("Personel Turu"),
                        QStringLiteral("Kanun Maddesi"), QStringLiteral("B.Tür Seç"),  QStringLiteral("Belge Türü"),
                        QStringLiteral("Görev Kodu"), QStringLiteral("Sigorta Kolu")};
    for (int c = 1; c <= 8; ++c) s.setText(0, c, b[c - 1]);
    s.setFormat(CellRange::column(1), CellFormat::check());
    s.setFormat(CellRange::column(2), CellFormat::integer());
    s.setFormat(CellRange::column(4), CellFormat::edit(10));
    s.setFormat(CellRange::column(5), CellFormat::button(QStringLiteral("...")));
    s.setLocked(CellRange::columns(2, 3), true);
    const QList<BildirgeTuru>& turler = BildirgeTurleri();
    s.setMaxRows(int(turler.size()));
    for (int i = 0; i < turler.size(); ++i)
      s.setTexts(i + 1, 1, {QStringLiteral("1"), QString::number(turler[i].kodu), turler[i].tanimi});
    sprPersonelTuru_->setVisibleRowsHint(8);
  }
  auto* CMD_SABIT_BILGILER = mvx::ui::namedButton(FRA_ISYERI_SGK_BILGILERI_, QStringLiteral("CMD_SABIT_BILGILER"),
                                                  QStringLiteral("Sabit Bilgilerden Değiştir"));
  auto* CMD_ISYERI_SGK_BILGILERI_KAPAT = mvx::ui::namedButton(
      FRA_ISYERI_SGK_BILGILERI_, QStringLiteral("CMD_ISYERI_SGK_BILGILERI_KAPAT"), QStringLiteral("KAPAT"));
  {
    auto* g = new QGridLayout(FRA_ISYERI_SGK_BILGILERI_);
    g->addWidget(new QLabel(QStringLiteral("İşyeri Sgk Sicil No"), FRA_ISYERI_SGK_BILGILERI_), 0, 0);
    g->addWidget(TXT_ISYERI_SICIL_NO_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("İşyeri Ünvanı ve Adresi"), FRA_ISYERI_SGK_BILGILERI_), 1, 0);
    g->addWidget(TXT_ISYERI_UNVANI_, 1, 1);
    g->addWidget(TXT_ISYERI_ADRESI_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("CSGB İş Kolu"), FRA_ISYERI_SGK_BILGILERI_), 3, 0);
    g->addWidget(CMB_CSGB_ISKOLU_, 3, 1);
    g->addWidget(sprPersonelTuru_, 4, 0, 1, 2);
    auto* h = new QHBoxLayout;
    h->addWidget(CMD_SABIT_BILGILER);
    h->addStretch(1);
    h->addWidget(CMD_ISYERI_SGK_BILGILERI_KAPAT);
    g->addLayout(h, 5, 0, 1, 2);
    FRA_ISYERI_SGK_BILGILERI_->resize(1340, 420);
  }
  FRA_ISYERI_SGK_BILGILERI_->hide();

  // ---- the persons ----
  SPR_DETAY_ = new GridView(this);
  SPR_DETAY_->setObjectName(QStringLiteral("SPR_DETAY"));
  GirisCikisIzgarasiniHazirla(SPR_DETAY_->sheet());
  SPR_DETAY_->setVisibleRowsHint(16);
  SPR_LISTE_ = new GridView(this);
  SPR_LISTE_->setObjectName(QStringLiteral("SPR_LISTE"));
  SPR_LISTE_->sheet().setMaxCols(24);
  SPR_LISTE_->hide();
  picSelect1_ = mvx::ui::namedButton(this, QStringLiteral("picSelect1"), QStringLiteral("Tümünü Seç"));
  picDeselect1_ = mvx::ui::namedButton(this, QStringLiteral("picDeselect1"), QStringLiteral("Seçimi Kaldır"));
  picDeselect1_->hide();

  auto* CMD_GOSTER = mvx::ui::namedButton(this, QStringLiteral("CMD_GOSTER"), QStringLiteral("PERSONELLERİ GÖSTER"));
  auto* CMD_XML_HAZIRLA = mvx::ui::namedButton(this, QStringLiteral("CMD_XML_HAZIRLA"), QStringLiteral(" XML DOSYASI HAZIRLA"));
  auto* CMD_YAZDIR = mvx::ui::namedButton(this, QStringLiteral("CMD_YAZDIR"), QStringLiteral("YAZDIR"));
  auto* CMD_TEK_TEK = mvx::ui::namedButton(this, QStringLiteral("CMD_TEK_TEK"), QStringLiteral("TEK TEK SGK'YA GÖNDER"));
  auto* CMD_ISYERI_SGK_BILGILERI =
      mvx::ui::namedButton(this, QStringLiteral("CMD_ISYERI_SGK_BILGILERI"), QStringLiteral("İŞYERİ SGK BİLGİLERİ"));
  auto* CMD_CIKIS = mvx::ui::namedButton(this, QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));

  auto* sag = new QVBoxLayout;
  auto* ust = new QHBoxLayout;
  ust->addWidget(picSelect1_);
  ust->addWidget(picDeselect1_);
  ust->addStretch(1);
  ust->addWidget(CMD_ISYERI_SGK_BILGILERI);
  sag->addLayout(ust);
  sag->addWidget(SPR_DETAY_, 1);
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {CMD_GOSTER, CMD_XML_HAZIRLA, CMD_YAZDIR, CMD_TEK_TEK}) dugmeler->addWidget(b);
  dugmeler->addStretch(1);
  dugmeler->addWidget(CMD_CIKIS);
  sag->addLayout(dugmeler);
  auto* ana = new QHBoxLayout(this);
  ana->addLayout(secimler);
  ana->addLayout(sag, 1);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setEscapeHandler([CMD_CIKIS] { CMD_CIKIS->click(); });

  // ---- events ----
  connect(CMD_CIKIS, &QPushButton::clicked, this, [this] { cikis(); });
  connect(CMD_GOSTER, &QPushButton::clicked, this, [this] { PersonelListesiniHazirla(); });
  connect(CMD_XML_HAZIRLA, &QPushButton::clicked, this, [this] { CMD_XML_HAZIRLA_Click(); });
  connect(CMD_YAZDIR, &QPushButton::clicked, this, [this] { CMD_YAZDIR_Click(); });
  connect(CMD_TEK_TEK, &QPushButton::clicked, this, [this] { CMD_TEK_TEK_Click(); });
  for (QRadioButton* o : {OPT_GIRIS_, OPT_CIKIS_})
    connect(o, &QRadioButton::toggled, this, [this](bool on) {
      if (!on) return;
      LBL_ISLEM_TURU_->setText(OPT_GIRIS_->isChecked() ? QStringLiteral(" İŞE GİRİŞ XML OLUŞTURMA")
                                                       : QStringLiteral(" İŞTEN ÇIKIŞ XML OLUŞTURMA"));
      izgarayiBosalt();
    });
  connect(CHK_ISLEM_GORENLER_CIKSIN_, &QCheckBox::clicked, this, [this] { izgarayiBosalt(); });
  connect(picSelect1_, &QPushButton::clicked, this, [this] {
    SPR_DETAY_->sheet().setText(-1, GcSutun::Secim, QStringLiteral("1"));
    picSelect1_->hide();
    picDeselect1_->show();
  });
  connect(picDeselect1_, &QPushButton::clicked, this, [this] {
    SPR_DETAY_->sheet().setText(-1, GcSutun::Secim, QStringLiteral("0"));
    picDeselect1_->hide();
    picSelect1_->show();
  });
  connect(SPR_DETAY_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1) SPR_DETAY_->sheet().sortRows({{col}});
  });
  connect(Cmb_Ay1_, &QComboBox::currentIndexChanged, this, [this] {
    if (!yukleniyor_) AyVeritabanlariniAc();
  });
  connect(CMD_ISYERI_SGK_BILGILERI, &QPushButton::clicked, this, [this, CMD_ISYERI_SGK_BILGILERI] {
    if (FRA_ISYERI_SGK_BILGILERI_->isVisible()) FRA_ISYERI_SGK_BILGILERI_->hide();
    else mvx::ui::showPanel(FRA_ISYERI_SGK_BILGILERI_, CMD_ISYERI_SGK_BILGILERI);
  });
  connect(CMD_ISYERI_SGK_BILGILERI_KAPAT, &QPushButton::clicked, FRA_ISYERI_SGK_BILGILERI_, &QWidget::hide);
  connect(CMD_SABIT_BILGILER, &QPushButton::clicked, this, [this] {
    PERSONEL_TURU_KAYDET();
    if (QWidget* w = ::Ekranlar::Uret({QStringLiteral("Form_Sabit"), {}, haklar_, this})) {
      if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
      delete w;
    }
    IsyeriSgkBilgileriOku();
  });
  connect(CMD_DOSYA_YERI_SEC, &QPushButton::clicked, this, [this] {
    if (const std::optional<QString> k = Frm_KlasorSec::Sec(this); k && !k->isEmpty()) TXT_DOSYA_YERI_->setText(*k);
  });
  connect(sprPersonelTuru_, &GridView::cellClicked, this, [this](int, int row) {
    if (row >= 1) sprPersonelTuru_->setToolTip(sprPersonelTuru_->sheet().text(row, kTurBelge));
  });
  connect(sprPersonelTuru_, &GridView::buttonClicked, this, [this](int col, int row) {
    if (col != 5 || row < 1) return;
    TanimSecimiKaydi secim;
    if (!Tanimlar::KodSec(this, QStringLiteral("SGK_BelgeTurleri"), secim) || secim.SecilenKod.trimmed().isEmpty()) return;
    mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
    const int kod = int(MGenel::NullToCurrency(secim.SecilenKod).toLongBankers());
    s.setText(row, kTurBelge, SayiKodluOge(s.format(row, kTurBelge).items, kod));
    sprPersonelTuru_->setToolTip(s.text(row, kTurBelge));
  });
}

void Frm_IseGirisCikisXML::GirisCikisEkraniHazirla() {
  yukleniyor_ = true;
  BildirgeKomutu::Calistir(QStringLiteral("GirisCikisEkraniHazirla"), [&] {
    genelmodule::FillPayMonthCombo(Cmb_Ay1_);
    Cmb_Ay1_->setCurrentIndex(durum().AktifAy - 1);
    CMB_CSGB_ISKOLU_->clear();
    CMB_CSGB_ISKOLU_->addItems(BosOgeyle(CsgbIsKoluOgeleri(durum().SabitDb)));
    CMB_CSGB_ISKOLU_->setCurrentIndex(0);
    sgkDonemi_ = SgkDonemiOku(durum().donem);
    durum().SGKDonemBaslangici = sgkDonemi_.BaslangicMetni();
    durum().SGKDonemBitisi = sgkDonemi_.BitisMetni();
    durum().SGKDonemi15_14Mu = sgkDonemi_.Sgk15_14Donemi;
    durum().SGKDonemGunSayisi = sgkDonemi_.GunSayisi();
    CMB_EKSIK_GUN_NEDENI_->clear();
    CMB_EKSIK_GUN_NEDENI_->addItems(BosOgeyle(EksikGunNedenleri()));
    CMB_EKSIK_GUN_NEDENI_->setCurrentIndex(5);
    CMB_EKSIK_GUN_NEDENI_->setCurrentIndex(
        VarsayilanEksikGunNedeni(durum().ProgramYolu, durum().AktifKurumNo, CMB_EKSIK_GUN_NEDENI_->currentIndex()));
    AyVeritabanlariniAc();
    CikisNedenleriDoldur();
    PERSONEL_TURU_YUKLE();
    const GirisCikisAyarlari a = GirisCikisAyarlariOku(durum().ProgramYolu);
    TXT_DOSYA_YERI_->setText(a.dosyaYeri);
    TXT_DOSYA_ADI_GIRIS_->setText(a.girisAdi);
    TXT_DOSYA_ADI_CIKIS_->setText(a.cikisAdi);
    IsyeriSgkBilgileriOku();
  }, this);
  TXT_BASLAMA_TARIHI_->setDate(QDate::currentDate());
  TXT_BITIS_TARIHI_->setDate(QDate::currentDate());
  izgarayiBosalt();
  yukleniyor_ = false;
}

void Frm_IseGirisCikisXML::CikisNedenleriDoldur() {
  CMB_ISTEN_CIKIS_NEDENI_->clear();
  CMB_ISTEN_CIKIS_NEDENI_->addItems(BosOgeyle(IstenCikisNedenleri()));
  CMB_ISTEN_CIKIS_NEDENI_->setCurrentIndex(5);
  mvx::grid::Sheet& s = SPR_DETAY_->sheet();
  s.setFormat(CellRange::all(), CellFormat::staticText());
  s.setFormat(CellRange::column(GcSutun::Secim), CellFormat::check());
  s.setFormat(CellRange::column(GcSutun::IstenCikisNedeni), CellFormat::combo(BosOgeyle(IstenCikisNedenleri())));
  for (int c : {int(GcSutun::EksikGunNedeni), int(GcSutun::OncekiEksikGunNedeni)})
    s.setFormat(CellRange::column(c), CellFormat::combo(BosOgeyle(BildirimEksikGunNedenleri())));
  for (int c : {int(GcSutun::Pek), int(GcSutun::OncekiPek)})
    s.setFormat(CellRange::column(c), CellFormat::staticText().aligned(Qt::AlignRight));
}

void Frm_IseGirisCikisXML::AyVeritabanlariniAc() {
  BildirgeKomutu::Calistir(QStringLiteral("AyVeritabanlariniAc"), [&] {
    donemler_.reset();
    donemler_ = std::make_unique<DonemVeritabanlari>(durum().ProgramYolu, durum().AktifKurumNo, durum().donem.yil(),
                                                     Cmb_Ay1_->currentIndex() + 1);
  }, this);
}

void Frm_IseGirisCikisXML::IsyeriSgkBilgileriOku() {
  BildirgeKomutu::Calistir(QStringLiteral("IsyeriSgkBilgileriOku"), [&] {
    const IsyeriSabitleri s = Bildirge::IsyeriSgkBilgileriOku(durum().donem);
    TXT_ISYERI_UNVANI_->setText(s.bilgi.unvan);
    if (!s.isKoluKodu) return;
    TXT_ISYERI_ADRESI_->setText(s.bilgi.adres);
    TXT_ISYERI_SICIL_NO_->setText(s.bilgi.sicilNo);
    int secili = 0;
    for (int i = 1; i < CMB_CSGB_ISKOLU_->count(); ++i)
      if (BastakiSayi(CMB_CSGB_ISKOLU_->itemText(i).left(2)) == *s.isKoluKodu) {
        secili = i;
        break;
      }
    CMB_CSGB_ISKOLU_->setCurrentIndex(secili);
    CMB_CSGB_ISKOLU_->setToolTip(CMB_CSGB_ISKOLU_->currentText());
  }, this);
}

void Frm_IseGirisCikisXML::PERSONEL_TURU_YUKLE() {
  BildirgeKomutu::Calistir(QStringLiteral("PERSONEL_TURU_YUKLE"), [&] {
    mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
    const QStringList belgeler = BosOgeyle(BelgeTuruOgeleri(durum().SabitDb));
    const QStringList gorevler = BosOgeyle(GorevKoduOgeleri(durum().SabitDb));
    const QStringList kollar = BosOgeyle(SigortaKoluOgeleri(durum().SabitDb));
    s.setFormat(CellRange::column(kTurBelge), CellFormat::combo(belgeler));
    s.setFormat(CellRange::column(kTurGorev), CellFormat::combo(gorevler));
    s.setFormat(CellRange::column(kTurKol), CellFormat::combo(kollar));
    yuklenenTurler_.clear();
    for (int r = 1; r <= s.maxRows(); ++r) {
      s.setText(r, 4, QString());
      for (int c : {kTurBelge, kTurGorev, kTurKol}) s.setText(r, c, QString());
      const int kodu = int(s.number(r, 2));
      const auto k = PersonelTurleri::Oku(durum().SabitDb, kodu);
      if (!k) continue;
      yuklenenTurler_.append(*k);
      // A stored code shows as stored (0 included); a code no longer listed leaves the cell empty.
      s.setText(r, 4, k->kanunNo.trimmed());
      s.setText(r, kTurBelge, SayiKodluOge(belgeler, k->belgeTuru));
      s.setText(r, kTurGorev, SayiKodluOge(gorevler, k->gorevKodu));
      s.setText(r, kTurKol, SayiKodluOge(kollar, k->sigortaKolu));
    }
  }, this);
}

void Frm_IseGirisCikisXML::PERSONEL_TURU_KAYDET() {
  if (!haklar_.yazma) return;
  BildirgeKomutu::Calistir(QStringLiteral("PERSONEL_TURU_KAYDET"), [&] {
    const mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
    const auto kod = [&](int r, int c) { return BastakiSayi(s.text(r, c).left(2).trimmed()); };
    for (int r = 1; r <= s.maxRows(); ++r) {
      PersonelTurleri::Kayit k;
      k.kodu = int(s.number(r, 2));
      k.tanimi = s.text(r, 3);
      k.kanunNo = s.text(r, 4).trimmed();
      k.belgeTuru = kod(r, kTurBelge);
      k.gorevKodu = kod(r, kTurGorev);
      k.sigortaKolu = kod(r, kTurKol);
      const auto eski = PersonelTurleri::Oku(durum().SabitDb, k.kodu);
      if (eski && *eski == k) continue;
      PersonelTurleri::TurleriKaydet(durum().SabitDb, {{k.kodu, k.tanimi, k.kanunNo, k.belgeTuru}});
      PersonelTurleri::SgkNitelikleriniKaydet(durum().SabitDb, k.kodu, k.tanimi, k.gorevKodu, k.sigortaKolu);
    }
  }, this);
}

GirisCikisAyarlari Frm_IseGirisCikisXML::Ayarlar() const {
  return {TXT_DOSYA_YERI_->text().trimmed(), TXT_DOSYA_ADI_GIRIS_->text().trimmed(), TXT_DOSYA_ADI_CIKIS_->text().trimmed()};
}

void Frm_IseGirisCikisXML::GirisCikisAyarlariYaz() {
  BildirgeKomutu::Calistir(QStringLiteral("GirisCikisAyarlariYaz"),
                           [&] { Bildirge::GirisCikisAyarlariYaz(durum().ProgramYolu, Ayarlar()); }, this);
}

BildirimSecimi Frm_IseGirisCikisXML::Secim() const {
  BildirimSecimi s;
  s.giris = OPT_GIRIS_->isChecked();
  const mvx::grid::Sheet& t = sprPersonelTuru_->sheet();
  for (int r = 1; r <= t.maxRows(); ++r)
    if (BastakiSayi(t.text(r, 1)) == 1)
      s.turler.append({int(t.number(r, 2)), t.text(r, kTurBelge), t.text(r, kTurGorev), t.text(r, kTurKol)});
  s.kaynaklar.maas = Chk_Maas_->isChecked();
  s.kaynaklar.ekDers = chk_EkDers_->isChecked();
  s.kaynaklar.kistel = Chk_Kistel_->isChecked();
  s.kaynaklar.fark = chk_Fark_->isChecked();
  s.baslangic = TXT_BASLAMA_TARIHI_->date();
  s.bitis = TXT_BITIS_TARIHI_->date();
  s.islemGorenler = CHK_ISLEM_GORENLER_CIKSIN_->isChecked();
  s.eksikGunNedeni = CMB_EKSIK_GUN_NEDENI_->currentText();
  s.istenCikisNedeni = CMB_ISTEN_CIKIS_NEDENI_->currentText();
  s.ay = Cmb_Ay1_->currentIndex() + 1;
  return s;
}

IsyeriBilgisi Frm_IseGirisCikisXML::Isyeri() const {
  return {TXT_ISYERI_SICIL_NO_->text().trimmed(), TXT_ISYERI_UNVANI_->text().trimmed(),
          TXT_ISYERI_ADRESI_->text().trimmed(), CMB_CSGB_ISKOLU_->currentText()};
}

void Frm_IseGirisCikisXML::izgarayiBosalt() {
  mvx::grid::Sheet& s = SPR_DETAY_->sheet();
  s.setMaxRows(0);
}

void Frm_IseGirisCikisXML::PersonelListesiniHazirla() {
  mvx::ui::BusyCursor kum;
  BildirgeKomutu::Calistir(QStringLiteral("PersonelListesiniHazirla"), [&] {
    if (!donemler_) AyVeritabanlariniAc();
    if (!donemler_) return;
    yukleme_ = Numaralama::Yukle(durum().BordroDb);
    Bildirge::PersonelListesiniHazirla(durum().donem, sgkDonemi_, Secim(), *donemler_, SPR_DETAY_->sheet());
  }, this);
}

void Frm_IseGirisCikisXML::CMD_XML_HAZIRLA_Click() {
  GirisCikisAyarlariYaz();
  PERSONEL_TURU_KAYDET();
  // The notice marks its persons: the write right is needed.
  if (!davranis_->requireWriteRight()) return;
  const bool giris = OPT_GIRIS_->isChecked();
  if (const std::optional<DosyaReddi> red = GirisCikisDenetle(Ayarlar(), giris, Isyeri().sicilNo)) {
    const bool sicil = red->baslik == u"UYARI";
    mvx::ui::showMessage({red->mesaj, red->baslik, sicil ? Icon::Critical : Icon::Warning, Buttons::Ok, Answer::Ok}, this);
    return;
  }
  QString yol;
  {
    mvx::ui::BusyCursor kum;
    if (!BildirgeKomutu::Calistir(giris ? QStringLiteral("GirisXmlYaz") : QStringLiteral("CikisXmlYaz"), [&] {
          yol = GirisCikisXmlYaz(durum().BordroDb, yukleme_, SPR_DETAY_->sheet(), Isyeri(), Ayarlar(), giris,
                                 QDate::currentDate());
        }, this))
      return;
  }
  mvx::ui::showMessage({GirisCikisTamamMesaji(yol), QStringLiteral("Açıklama"), Icon::Information, Buttons::Ok, Answer::Ok},
                       this);
}

void Frm_IseGirisCikisXML::CMD_YAZDIR_Click() {
  mvx::grid::Sheet& l = SPR_LISTE_->sheet();
  AR_IseGirisCikisXML::SatirlariDoldur(l, SPR_DETAY_->sheet());
  if (l.maxRows() == 0) return;
  AR_IseGirisCikisXML liste(l, TXT_ISYERI_UNVANI_->text(), OPT_GIRIS_->isChecked());
  rpt::ReportViewer::exec(liste, this);
}

void Frm_IseGirisCikisXML::CMD_TEK_TEK_Click() {
  const mvx::grid::Sheet& d = SPR_DETAY_->sheet();
  bool var = false;
  for (int r = 1; r <= d.maxRows() && !var; ++r) var = BastakiSayi(d.text(r, GcSutun::Secim)) == 1;
  if (!var) return;
  if (!::Ekranlar::Kayitli(QStringLiteral("Frm_IseGirisCikisTekTek"))) {
    mvx::ui::showMessage({QStringLiteral("SGK internet sayfalarına tek tek giriş bu kurulumda yapılamıyor; bildirimleri "
                                         "XML dosyası ile gönderiniz."),
                          QStringLiteral("Uyarı"), Icon::Warning, Buttons::Ok, Answer::Ok},
                         this);
    return;
  }
  if (QWidget* w = ::Ekranlar::Uret({QStringLiteral("Frm_IseGirisCikisTekTek"), {}, haklar_, this})) {
    if (auto* dlg = qobject_cast<QDialog*>(w)) dlg->exec();
    delete w;
  }
}

void Frm_IseGirisCikisXML::cikis() {
  GirisCikisAyarlariYaz();
  PERSONEL_TURU_KAYDET();
  donemler_.reset();
  accept();
}
