#include "declarations/ekran/frmSGKAylikPrimXmlHazirlama.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/ListeIlerleme.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/FrmKlasorSec.h"
#include "common/ekran/Komut.h"
#include "declarations/ekran/BildirgeEkranOrtak.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "common/ekran/ListeKutulari.h"
#include "declarations/Hucreler.h"
#include "declarations/SatirYazici.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkTanimlari.h"
#include "declarations/SgkXmlDosyasi.h"
#include "engine/SecimListeleri.h"
#include "engine/ekran/MotorListeKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/io/FileSystem.h"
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

const QString kUyari = QStringLiteral("Uyarı");

QLabel* etiket(const QString& metin, QWidget* sahip, QWidget* kutu = nullptr) {
  auto* e = new QLabel(metin, sahip);
  if (kutu) e->setBuddy(kutu);
  return e;
}

using BildirgeEkran::kutu;
using BildirgeEkran::acilirListe;
using BildirgeEkran::isaret;

// The panel's grids: column 1 the row labels, 2..16 the shares.
void panelIzgarasi(mvx::grid::Sheet& s, int satirlar, bool kayitli) {
  s.setMaxCols(kPanelSutunu);
  s.setMaxRows(satirlar);
  static const char16_t* const basliklar[] = {
      u"",
      u"",
      u"Kısa Vadeli Sigorta Kolları Primi",
      u"Malüllük, Yaşlılık Primi (Kurum)",
      u"Malüllük, Yaşlılık Primi (Kişi)",
      u"Malüllük, Yaşlılık Primi (TOPLAM)",
      u"Sağlık Sigorta Primi (Kurum)",
      u"Sağlık Sigorta Primi (Kişi)",
      u"Sağlık Sigorta Primi (TOPLAM)",
      u"NET PRİM TUTARI",
      u"İşsizlik Sigorta Primi (Kurum)",
      u"İşsizlik Sigorta Primi (Kişi)",
      u"İşsizlik Sigorta Primi (TOPLAM)",
      u"ÖDENECEK NET PRİM TUTARI",
      u"Tahakku toplamı",
      u"kesinti toplamı",
      u"net tutar"};
  for (int c = 2; c <= kPanelSutunu; ++c) s.setText(0, c, QString::fromUtf16(basliklar[c]));
  if (!kayitli) {
    s.setText(0, 14, QStringLiteral("tahakkuk top"));
    s.setText(0, 15, QStringLiteral("kesinti top"));
  }
  const QStringList etiketler{QStringLiteral("MAAŞ"), QStringLiteral("EK DERS"), QStringLiteral("KISTEL"),
                              QStringLiteral("TOPLAM"), QStringLiteral("Değişecek Tutar")};
  for (int r = 1; r <= satirlar; ++r) s.setText(r, 1, etiketler[r - 1]);
  s.setFormat(CellRange::columns(2, kPanelSutunu), CellFormat::edit().aligned(Qt::AlignRight));
  s.setLocked(CellRange::all(), true);
}

QString tutar(const Para& p) { return tutarMetni(p); }

}  // namespace

frmSGKAylikPrimXmlHazirlama* frmSGKAylikPrimXmlHazirlama::Ac(const EkranIstegi& istek) {
  if (durum().AktifAy >= 13) {
    mvx::ui::showMessage({kFarkDonemiMesaji, kUyari, Icon::Warning, Buttons::Ok, Answer::Ok}, istek.sahip);
    return nullptr;
  }
  durum().AcilanFormAdi = kFormAdi;
  return new frmSGKAylikPrimXmlHazirlama(istek.haklar, istek.sahip);
}

frmSGKAylikPrimXmlHazirlama::frmSGKAylikPrimXmlHazirlama(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(kFormAdi);
  setWindowTitle(genelmodule::FormCaption(kBaslik));
  kur();

  // Opening: the lists, the kinds, the period, the rates and number, the settings, the institutions.
  yukleniyor_ = true;
  acilistakiKurumNo_ = durum().AktifKurumNo;
  BildirgeKomutu::Calistir(QStringLiteral("Form_Aylik_Sigorta_Primleri_Bildirgesi:Form(Load)"), [&] {
    genelmodule::FillPayMonthCombo(Cmb_Ay1_);
    Cmb_Ay1_->setCurrentIndex(durum().AktifAy - 1);
    genelmodule::FarkAylariniDoldur(*Cmb_Fark_, durum().donem);
    CmbBildirgeTip_->addItems({QStringLiteral("1- ASIL"), QStringLiteral("2- EK"), QStringLiteral("3- İPTAL")});
    CMB_TAHAKKUK_NEDENI_->addItems({QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D")});
    CMB_TAHAKKUK_NEDENI_->setCurrentIndex(1);
    // The tabbed window serves the extra lessons: their run is the one ticked.
    if (durum().SadeMenuKullan) {
      Chk_Maas_->setChecked(false);
      chk_EkDers_->setChecked(true);
    }
    ListeleriDoldur();
    PersonelTuruYukle();
    sgkDonemi_ = SgkDonemiOku(durum().donem);
    durum().SGKDonemBaslangici = sgkDonemi_.BaslangicMetni();
    durum().SGKDonemBitisi = sgkDonemi_.BitisMetni();
    durum().SGKDonemi15_14Mu = sgkDonemi_.Sgk15_14Donemi;
    durum().SGKDonemGunSayisi = sgkDonemi_.GunSayisi();
    SGKBilgileriniOku();
    ayarDosyasi_ = SgkAyarDosyasi::DosyaYolu(durum().ProgramYolu, durum().AktifKurumNo);
    AyarlariOku();
    KurumlariYukle();
  }, this);
  yukleniyor_ = false;
  // Wide enough for the kinds' document column and the person list's amounts.
  resize(1300, 680);
  genelmodule::CenterForm(this);
}

void frmSGKAylikPrimXmlHazirlama::kur() {
  // ---- the document's choices ----
  auto* FRA_BELGE = new QGroupBox(QStringLiteral("BELGE BİLGİLERİ"), this);
  FRA_BELGE->setObjectName(QStringLiteral("FRA_BELGE"));
  Cmb_Ay1_ = acilirListe(FRA_BELGE, QStringLiteral("Cmb_Ay1"));
  CmbBildirgeTip_ = acilirListe(FRA_BELGE, QStringLiteral("CmbBildirgeTip"));
  CMB_TAHAKKUK_NEDENI_ = acilirListe(FRA_BELGE, QStringLiteral("CMB_TAHAKKUK_NEDENI"));
  txtDosyaDizini_ = kutu(FRA_BELGE, QStringLiteral("txtDosyaDizini"), 250);
  CmdSec_ = mvx::ui::namedButton(FRA_BELGE, QStringLiteral("CmdSec"), QStringLiteral("..."));
  txtDosyaAdi_ = kutu(FRA_BELGE, QStringLiteral("txtDosyaAdi"), 100);
  txtSayfaSayisi1_ = kutu(FRA_BELGE, QStringLiteral("txtSayfaSayisi1"), 3);
  txtSayfaSayisi2_ = kutu(FRA_BELGE, QStringLiteral("txtSayfaSayisi2"), 3);
  for (QLineEdit* k : {txtSayfaSayisi1_, txtSayfaSayisi2_}) {
    k->setAlignment(Qt::AlignRight);
    k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
  }
  Chk_OncekiAyAdiCiksin_ = isaret(FRA_BELGE, QStringLiteral("Chk_OncekiAyAdiCiksin"), QStringLiteral("Ait Olduğu Ayı Önceki Ay Göster"));
  CHK_PRIMI_OLMAYANLAR_CIKSIN_ =
      isaret(FRA_BELGE, QStringLiteral("CHK_PRIMI_OLMAYANLAR_CIKSIN"), QStringLiteral("SGK Primi Olmayanlar Çıksın"));
  CMB_EKSIK_GUN_NEDENI_ = acilirListe(FRA_BELGE, QStringLiteral("CMB_EKSIK_GUN_NEDENI"));
  CMB_ISTEN_CIKIS_NEDENI_ = acilirListe(FRA_BELGE, QStringLiteral("CMB_ISTEN_CIKIS_NEDENI"));
  for (QComboBox* c : {CMB_EKSIK_GUN_NEDENI_, CMB_ISTEN_CIKIS_NEDENI_}) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(28);
  }
  auto* belge = new QGridLayout(FRA_BELGE);
  int r = 0;
  const auto satir = [&](const QString& metin, QWidget* w, QWidget* ek = nullptr) {
    belge->addWidget(etiket(metin, FRA_BELGE, w), r, 0);
    if (ek) {
      auto* h = new QHBoxLayout;
      h->addWidget(w, 1);
      h->addWidget(ek);
      belge->addLayout(h, r, 1);
    } else {
      belge->addWidget(w, r, 1);
    }
    ++r;
  };
  satir(QStringLiteral(" Ait Olduğu Ay"), Cmb_Ay1_);
  satir(QStringLiteral(" Belgenin Mahiyeti"), CmbBildirgeTip_);
  satir(QStringLiteral(" Tahakkuk Nedeni"), CMB_TAHAKKUK_NEDENI_);
  {
    // The folder is long: its box takes the frame's whole width on a line of its own.
    belge->addWidget(etiket(QStringLiteral(" Dosyanın Yeri"), FRA_BELGE, txtDosyaDizini_), r++, 0, 1, 2);
    auto* h = new QHBoxLayout;
    h->addWidget(txtDosyaDizini_, 1);
    CmdSec_->setFixedWidth(CmdSec_->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    h->addWidget(CmdSec_);
    belge->addLayout(h, r++, 0, 1, 2);
  }
  satir(QStringLiteral(" Dosya Adı"), txtDosyaAdi_);
  satir(QStringLiteral(" İlk Sayfa Kişi Sayısı"), txtSayfaSayisi1_);
  satir(QStringLiteral(" Sonraki Sayfa Kişi Sayısı"), txtSayfaSayisi2_);
  belge->addWidget(Chk_OncekiAyAdiCiksin_, r++, 0, 1, 2);
  belge->addWidget(CHK_PRIMI_OLMAYANLAR_CIKSIN_, r++, 0, 1, 2);
  belge->addWidget(etiket(QStringLiteral("SGK Primi Olmayanlar İçin Eksik Gün Nedeni"), FRA_BELGE, CMB_EKSIK_GUN_NEDENI_), r++, 0, 1, 2);
  belge->addWidget(CMB_EKSIK_GUN_NEDENI_, r++, 0, 1, 2);
  belge->addWidget(etiket(QStringLiteral("İşten çıkış nedeni"), FRA_BELGE, CMB_ISTEN_CIKIS_NEDENI_), r++, 0, 1, 2);
  belge->addWidget(CMB_ISTEN_CIKIS_NEDENI_, r++, 0, 1, 2);

  // ---- pay runs and mode ----
  auto* FRA_KAYNAK = new QGroupBox(QStringLiteral("ÖDEME KAYNAKLARI"), this);
  FRA_KAYNAK->setObjectName(QStringLiteral("FRA_KAYNAK"));
  Chk_Maas_ = isaret(FRA_KAYNAK, QStringLiteral("Chk_Maas"), QStringLiteral("Maaş"));
  chk_EkDers_ = isaret(FRA_KAYNAK, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders"));
  Chk_Kistel_ = isaret(FRA_KAYNAK, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel"));
  chk_Fark_ = isaret(FRA_KAYNAK, QStringLiteral("chk_Fark"), QStringLiteral("Fark"));
  Chk_FMesai_ = isaret(FRA_KAYNAK, QStringLiteral("Chk_FMesai"), QStringLiteral("F.Mesai"));
  Chk_EOdenegi_ = isaret(FRA_KAYNAK, QStringLiteral("Chk_EOdenegi"), QStringLiteral("Eğitim Ödeneği"));
  Chk_Maas_->setChecked(true);
  Cmb_Fark_ = new QListWidget(FRA_KAYNAK);
  Cmb_Fark_->setObjectName(QStringLiteral("Cmb_Fark"));
  Cmb_Fark_->setSelectionMode(QAbstractItemView::MultiSelection);
  Cmb_Fark_->setMaximumHeight(Cmb_Fark_->fontMetrics().height() * 4 + 8);
  auto* kaynak = new QGridLayout(FRA_KAYNAK);
  kaynak->addWidget(Chk_Maas_, 0, 0);
  kaynak->addWidget(chk_EkDers_, 0, 1);
  kaynak->addWidget(Chk_Kistel_, 1, 0);
  kaynak->addWidget(Chk_FMesai_, 1, 1);
  kaynak->addWidget(Chk_EOdenegi_, 2, 0, 1, 2);
  kaynak->addWidget(chk_Fark_, 3, 0, 1, 2);
  // An empty third column takes the spare width, so the list below reaches the frame's edge.
  kaynak->setColumnStretch(2, 1);
  kaynak->addWidget(Cmb_Fark_, 4, 0, 1, 3);

  auto* FRA_ISLEM = new QGroupBox(QStringLiteral("İşlem Seçimi"), this);
  FRA_ISLEM->setObjectName(QStringLiteral("FRA_ISLEM"));
  OPT_EBILDIRGE_ = new QRadioButton(QStringLiteral("E-BİLDİRGE"), FRA_ISLEM);
  OPT_EBILDIRGE_->setObjectName(QStringLiteral("OPT_EBILDIRGE"));
  OPT_EBEYANNAME_ = new QRadioButton(QStringLiteral("E-BEYANNAME"), FRA_ISLEM);
  OPT_EBEYANNAME_->setObjectName(QStringLiteral("OPT_EBEYANNAME"));
  OPT_EBILDIRGE_->setChecked(true);
  auto* islem = new QHBoxLayout(FRA_ISLEM);
  islem->addWidget(OPT_EBILDIRGE_);
  islem->addWidget(OPT_EBEYANNAME_);

  // ---- the kinds and the registration number ----
  sprPersonelTuru_ = new GridView(this);
  sprPersonelTuru_->setObjectName(QStringLiteral("sprPersonelTuru"));
  {
    mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
    s.setMaxCols(6);
    const QStringList b{QStringLiteral("S"), QStringLiteral("Personel Kodu"), QStringLiteral("Personel Turu"),
                        QStringLiteral("Kanun Maddesi"), QStringLiteral("B.Tür Seç"), QStringLiteral("Belge Türü")};
    for (int c = 1; c <= 6; ++c) s.setText(0, c, b[c - 1]);
    s.setFormat(CellRange::column(1), CellFormat::check());
    s.setFormat(CellRange::column(2), CellFormat::integer());
    s.setFormat(CellRange::column(4), CellFormat::edit(10));
    s.setFormat(CellRange::column(5), CellFormat::button(QStringLiteral("...")));
    s.setLocked(CellRange::columns(2, 3), true);
    const QList<BildirgeTuru>& turler = BildirgeTurleri();
    s.setMaxRows(int(turler.size()));
    for (int i = 0; i < turler.size(); ++i) s.setTexts(i + 1, 1, {QStringLiteral("0"), QString::number(turler[i].kodu), turler[i].tanimi});
    sprPersonelTuru_->setVisibleRowsHint(8);
  }

  vspIsyeriSicil_ = new QGroupBox(QStringLiteral("İŞYERİ SİCİL NUMARASI"), this);
  vspIsyeriSicil_->setObjectName(QStringLiteral("vspIsyeriSicil"));
  {
    auto* g = new QGridLayout(vspIsyeriSicil_);
    g->setHorizontalSpacing(1);
    struct Parca {
      const char* ad;
      int kutu;
    };
    const Parca parcalar[] = {{"M", 1},         {"İş Kolu Kodu", 4}, {"Eski", 2},       {"Yeni", 2},
                              {"İşyeri Sıra Numarası", 7}, {"İL Kodu", 3}, {"İlçe Kodu", 2}, {"Kont Kodu", 2}};
    int c = 0;
    for (const Parca& p : parcalar) {
      auto* e = new QLabel(QString::fromUtf8(p.ad), vspIsyeriSicil_);
      e->setAlignment(Qt::AlignCenter);
      g->addWidget(e, 1, c, 1, p.kutu);
      c += p.kutu;
    }
    auto* unite = new QLabel(QStringLiteral("Ünite Kodu"), vspIsyeriSicil_);
    unite->setAlignment(Qt::AlignCenter);
    g->addWidget(unite, 0, 5, 1, 4);
    // The number is shown, not typed here: the boxes look read-only and take no focus.
    for (int i = 0; i < 23; ++i) {
      auto* k = kutu(vspIsyeriSicil_, QStringLiteral("vspIsyeriSicil_%1").arg(i + 1), 1);
      k->setReadOnly(true);
      k->setFocusPolicy(Qt::NoFocus);
      QPalette renkler = k->palette();
      renkler.setColor(QPalette::Base, renkler.color(QPalette::Window));
      k->setPalette(renkler);
      k->setAlignment(Qt::AlignCenter);
      k->setFixedWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 12);
      sicilKutulari_[size_t(i)] = k;
      g->addWidget(k, 2, i);
    }
    auto* ipucu = new QLabel(kIsyeriSicilIpucu, vspIsyeriSicil_);
    ipucu->setObjectName(QStringLiteral("lblIsyeriSicilIpucu"));
    ipucu->setWordWrap(true);
    g->addWidget(ipucu, 3, 0, 1, 23);
    vspIsyeriSicil_->setToolTip(kIsyeriSicilIpucu);
  }

  // ---- the person grid and the employer boxes ----
  auto* sekmeler = new QTabWidget(this);
  sekmeler->setObjectName(QStringLiteral("SSTab_SGK"));
  Sp_Personel_ = new GridView(sekmeler);
  Sp_Personel_->setObjectName(QStringLiteral("Sp_Personel"));
  SgkIzgarasiniHazirla(Sp_Personel_->sheet());
  Sp_Personel_->setVisibleRowsHint(12);
  sekmeler->addTab(Sp_Personel_, QStringLiteral("PERSONEL LİSTESİ"));
  auto* isveren = new QWidget(sekmeler);
  {
    auto* g = new QGridLayout(isveren);
    struct Kutu {
      int no;
      const char* etiket;
      int uzunluk;
    };
    const Kutu kutular[] = {{3, " İşyeri", 100},      {4, " Tahakkuk ve Tediye", 100}, {5, " Adı-Soyadı", 50},
                            {6, " Ünvanı", 50},       {7, " Adresi", 50},               {8, "", 50},
                            {9, " Semt", 20},         {10, " İlçe", 20},                {11, " Şehir", 20},
                            {12, " P.Kodu", 10},      {13, " Telefonu", 20},            {14, " E-Posta", 50},
                            {15, " T.C.KimlikNo", 20}, {16, " Vergi No", 20}};
    int i = 0;
    for (const Kutu& k : kutular) {
      QLineEdit* e = kutu(isveren, QStringLiteral("txtSGKOran_%1").arg(k.no), k.uzunluk);
      txtSGKOran_[size_t(k.no - 3)] = e;
      g->addWidget(etiket(QString::fromUtf8(k.etiket), isveren, e), i % 7, (i / 7) * 2);
      g->addWidget(e, i % 7, (i / 7) * 2 + 1);
      ++i;
    }
    g->setRowStretch(7, 1);
  }
  sekmeler->addTab(isveren, QStringLiteral("İŞVEREN BİLGİLERİ"));

  // ---- buttons ----
  auto* CMD_GOSTER = mvx::ui::namedButton(this, QStringLiteral("CMD_GOSTER"), QStringLiteral("PERSONELLERİ GÖSTER"));
  CMD_SGK_ = mvx::ui::namedButton(this, QStringLiteral("CMD_SGK"), QStringLiteral("E-BİLDİRGE"));
  CMD_KURUM_SECIMI_ = mvx::ui::namedButton(this, QStringLiteral("CMD_KURUM_SECIMI"), QStringLiteral("KURUM SECİMİ"));
  auto* CmdExit = mvx::ui::namedButton(this, QStringLiteral("CmdExit"), QStringLiteral("ÇIKIŞ"));

  // ---- panels ----
  FRA_KURUMLAR_ = new QGroupBox(this);
  FRA_KURUMLAR_->setObjectName(QStringLiteral("FRA_KURUMLAR"));
  SPR_KURUM_ = new GridView(FRA_KURUMLAR_);
  SPR_KURUM_->setObjectName(QStringLiteral("SPR_KURUM"));
  {
    mvx::grid::Sheet& s = SPR_KURUM_->sheet();
    s.setMaxCols(4);
    s.setTexts(0, 1, {QStringLiteral("No"), QStringLiteral("Kurum Adı"), QStringLiteral("SGK Sicil Numarası"), QString()});
    s.setFormat(CellRange::column(1), CellFormat::integer());
    s.setFormat(CellRange::column(4), CellFormat::check());
    s.setLocked(CellRange::columns(1, 3), true);
    SPR_KURUM_->setVisibleRowsHint(10);
  }
  auto* picSelect1 = mvx::ui::namedButton(FRA_KURUMLAR_, QStringLiteral("picSelect1"), QStringLiteral("Tümünü Seç"));
  auto* picDeselect1 = mvx::ui::namedButton(FRA_KURUMLAR_, QStringLiteral("picDeselect1"), QStringLiteral("Seçimi Kaldır"));
  auto* CMD_KURUMLAR_KAPAT = mvx::ui::namedButton(FRA_KURUMLAR_, QStringLiteral("CMD_KURUMLAR_KAPAT"), QStringLiteral("Kapat"));
  {
    auto* v = new QVBoxLayout(FRA_KURUMLAR_);
    v->addWidget(SPR_KURUM_, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(picSelect1);
    h->addWidget(picDeselect1);
    h->addStretch(1);
    h->addWidget(CMD_KURUMLAR_KAPAT);
    v->addLayout(h);
  }
  mvx::ui::makePanel(FRA_KURUMLAR_, QStringLiteral("KURUM SEÇİMİ"));

  FRA_SGK_HESAPLARI_ = new QGroupBox(this);
  FRA_SGK_HESAPLARI_->setObjectName(QStringLiteral("FRA_SGK_HESAPLARI"));
  const auto sonucIzgarasi = [&](const QString& ad, int satirlar) {
    auto* g = new GridView(FRA_SGK_HESAPLARI_);
    g->setObjectName(ad);
    mvx::grid::Sheet& s = g->sheet();
    s.setMaxCols(4);
    s.setMaxRows(satirlar);
    s.setTexts(0, 1, {QStringLiteral("Açıklama"), QStringLiteral("Prime Esas Kazanç Tutarı"), QStringLiteral("Prim Oranı %"),
                      QStringLiteral("Prim Tutarı")});
    s.setFormat(CellRange::columns(2, 4), CellFormat::edit().aligned(Qt::AlignRight));
    s.setLocked(CellRange::all(), true);
    g->setOperationMode(GridView::OperationMode::ReadOnly);
    g->setVisibleRowsHint(satirlar);
    return g;
  };
  SPR_BORDRO_SONUC_ = sonucIzgarasi(QStringLiteral("SPR_BORDRO_SONUC"), 11);
  SPR_SGK_SONUC_ = sonucIzgarasi(QStringLiteral("SPR_SGK_SONUC"), 7);
  LBL_SGK_ACIKLAMA_ = new QLabel(FRA_SGK_HESAPLARI_);
  LBL_SGK_ACIKLAMA_->setObjectName(QStringLiteral("LBL_SGK_ACIKLAMA"));
  LBL_SGK_ACIKLAMA_->setWordWrap(true);
  auto* cmdXMLHazirla = mvx::ui::namedButton(FRA_SGK_HESAPLARI_, QStringLiteral("cmdXMLHazirla"),
                                             QStringLiteral("SGK E-Bildirge İçin XML Hazırla (Eski)"));
  auto* cmdXML_V2 = mvx::ui::namedButton(FRA_SGK_HESAPLARI_, QStringLiteral("cmdXML_V2"),
                                         QStringLiteral("E-Bildirge İçin XML (V2) Hazırla"));
  auto* Cmd_Liste = mvx::ui::namedButton(FRA_SGK_HESAPLARI_, QStringLiteral("Cmd_Liste"), QStringLiteral("&Liste Al"));
  auto* cmdIsverenKapat = mvx::ui::namedButton(FRA_SGK_HESAPLARI_, QStringLiteral("cmdIsverenKapat"), QStringLiteral("Kapat"));
  {
    auto* v = new QVBoxLayout(FRA_SGK_HESAPLARI_);
    auto* h = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    sol->addWidget(new QLabel(QStringLiteral("BORDRO HESAPLAMASI SONUCU ÇIKAN TUTARLAR"), FRA_SGK_HESAPLARI_));
    sol->addWidget(SPR_BORDRO_SONUC_);
    auto* sag = new QVBoxLayout;
    sag->addWidget(new QLabel(QStringLiteral("SGK HESAPLAMASI SONUCU ÇIKACAK TUTARLAR"), FRA_SGK_HESAPLARI_));
    sag->addWidget(SPR_SGK_SONUC_);
    sag->addStretch(1);
    h->addLayout(sol);
    h->addLayout(sag);
    v->addLayout(h);
    v->addWidget(LBL_SGK_ACIKLAMA_);
    auto* d = new QHBoxLayout;
    d->addWidget(cmdXMLHazirla);
    d->addWidget(cmdXML_V2);
    d->addWidget(Cmd_Liste);
    d->addStretch(1);
    d->addWidget(cmdIsverenKapat);
    v->addLayout(d);
  }
  mvx::ui::makePanel(FRA_SGK_HESAPLARI_, QStringLiteral("SGK HESAPLARI KONTROLÜ"));

  FRA_BEYANNAME_ = new QGroupBox(this);
  FRA_BEYANNAME_->setObjectName(QStringLiteral("FRA_BEYANNAME"));
  auto* CMD_EBEYANNAME_EXCEL = mvx::ui::namedButton(FRA_BEYANNAME_, QStringLiteral("CMD_EBEYANNAME_EXCEL"),
                                                    QStringLiteral("E-Beyanname TXT Dosyası Hazırla"));
  auto* CMD_XML_GONDER = mvx::ui::namedButton(FRA_BEYANNAME_, QStringLiteral("CMD_XML_GONDER"),
                                              QStringLiteral("E-Beyanname XML Dosya Hazırla"));
  auto* CMD_BEYANNAME_BILGILERI = mvx::ui::namedButton(FRA_BEYANNAME_, QStringLiteral("CMD_BEYANNAME_BILGILERI"),
                                                       QStringLiteral("E-Beyanname Kurum Bilgileri"));
  auto* CMD_BEYANNAME_KAPAT = mvx::ui::namedButton(FRA_BEYANNAME_, QStringLiteral("CMD_BEYANNAME_KAPAT"), QStringLiteral("Kapat"));
  {
    auto* v = new QVBoxLayout(FRA_BEYANNAME_);
    // Which persons the declaration holds, and where the others' taxes are declared.
    auto* kapsam = new QLabel(kBeyannameKapsami, FRA_BEYANNAME_);
    kapsam->setObjectName(QStringLiteral("lblBeyannameKapsami"));
    kapsam->setWordWrap(true);
    kapsam->setMinimumWidth(kapsam->fontMetrics().averageCharWidth() * 60);
    v->addWidget(kapsam);
    for (QPushButton* b : {CMD_EBEYANNAME_EXCEL, CMD_XML_GONDER, CMD_BEYANNAME_BILGILERI, CMD_BEYANNAME_KAPAT}) v->addWidget(b);
  }
  mvx::ui::makePanel(FRA_BEYANNAME_, QStringLiteral("E-BEYANNAME İŞLEMLERİ"));

  FRA_PERSONEL_HESAPLARI_ = new QGroupBox(this);
  FRA_PERSONEL_HESAPLARI_->setObjectName(QStringLiteral("FRA_PERSONEL_HESAPLARI"));
  LBL_ADI_SOYADI_ = new QLabel(QStringLiteral("PERSONEL ADI VE SOYADI"), FRA_PERSONEL_HESAPLARI_);
  LBL_ADI_SOYADI_->setObjectName(QStringLiteral("LBL_ADI_SOYADI"));
  LBL_UYGULANAMAYAN_ = new QLabel(FRA_PERSONEL_HESAPLARI_);
  LBL_UYGULANAMAYAN_->setObjectName(QStringLiteral("LBL_UYGULANAMAYAN"));
  LBL_UYGULANAMAYAN_->setWordWrap(true);
  SPR_PERSONEL_HESAPLARI_ESKI_ = new GridView(FRA_PERSONEL_HESAPLARI_);
  SPR_PERSONEL_HESAPLARI_ESKI_->setObjectName(QStringLiteral("SPR_PERSONEL_HESAPLARI_ESKI"));
  panelIzgarasi(SPR_PERSONEL_HESAPLARI_ESKI_->sheet(), 5, true);
  SPR_PERSONEL_HESAPLARI_ESKI_->setOperationMode(GridView::OperationMode::ReadOnly);
  SPR_PERSONEL_HESAPLARI_ESKI_->setVisibleRowsHint(5);
  SPR_PERSONEL_HESAPLARI_YENI_ = new GridView(FRA_PERSONEL_HESAPLARI_);
  SPR_PERSONEL_HESAPLARI_YENI_->setObjectName(QStringLiteral("SPR_PERSONEL_HESAPLARI_YENI"));
  panelIzgarasi(SPR_PERSONEL_HESAPLARI_YENI_->sheet(), 4, false);
  SPR_PERSONEL_HESAPLARI_YENI_->sheet().setLocked(CellRange::block(1, 2, 3, 4), false);
  SPR_PERSONEL_HESAPLARI_YENI_->sheet().setLocked(CellRange::block(1, 6, 3, 7), false);
  SPR_PERSONEL_HESAPLARI_YENI_->sheet().setLocked(CellRange::block(1, 10, 3, 11), false);
  SPR_PERSONEL_HESAPLARI_YENI_->setVisibleRowsHint(4);
  auto* CMD_KAYDET = mvx::ui::namedButton(FRA_PERSONEL_HESAPLARI_, QStringLiteral("CMD_PERSONEL_HESAPLARI_KAYDET"),
                                          QStringLiteral("ONAYLIYORSANIZ KAYDEDİN"));
  auto* CMD_KAPAT = mvx::ui::namedButton(FRA_PERSONEL_HESAPLARI_, QStringLiteral("CMD_PERSONEL_HESAPLARI_KAPAT"), QStringLiteral("Kapat"));
  {
    auto* v = new QVBoxLayout(FRA_PERSONEL_HESAPLARI_);
    v->addWidget(LBL_ADI_SOYADI_);
    v->addWidget(new QLabel(QStringLiteral("KAYITLI OLAN SİGORTA PRİM TUTARLARI"), FRA_PERSONEL_HESAPLARI_));
    v->addWidget(SPR_PERSONEL_HESAPLARI_ESKI_);
    v->addWidget(new QLabel(QStringLiteral("DEĞİŞTİRİLEN SİGORTA PRİM TUTARLARI"), FRA_PERSONEL_HESAPLARI_));
    v->addWidget(SPR_PERSONEL_HESAPLARI_YENI_);
    v->addWidget(LBL_UYGULANAMAYAN_);
    auto* h = new QHBoxLayout;
    h->addWidget(CMD_KAYDET);
    h->addStretch(1);
    h->addWidget(CMD_KAPAT);
    v->addLayout(h);
  }
  mvx::ui::makePanel(FRA_PERSONEL_HESAPLARI_, QStringLiteral("SGK HESAPLARI DÜZENLEME"));
  FRA_PERSONEL_HESAPLARI_->resize(1300, 460);

  // ---- the form ----
  auto* sol = new QVBoxLayout;
  sol->addWidget(FRA_BELGE);
  sol->addWidget(FRA_KAYNAK);
  sol->addStretch(1);
  auto* sag = new QVBoxLayout;
  sag->addWidget(sprPersonelTuru_);
  sag->addWidget(vspIsyeriSicil_);
  sag->addWidget(sekmeler, 1);
  // The choice of file sits above the buttons it drives, so the left column fits a small screen.
  sag->addWidget(FRA_ISLEM);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(CMD_GOSTER);
  dugmeler->addWidget(CMD_SGK_);
  dugmeler->addWidget(CMD_KURUM_SECIMI_);
  dugmeler->addStretch(1);
  dugmeler->addWidget(CmdExit);
  sag->addLayout(dugmeler);
  auto* ana = new QHBoxLayout(this);
  ana->addLayout(sol);
  ana->addLayout(sag, 1);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setEscapeHandler([CmdExit] { CmdExit->click(); });

  // ---- events ----
  connect(CMD_GOSTER, &QPushButton::clicked, this, [this] {
    FRA_BEYANNAME_->hide();
    FRA_SGK_HESAPLARI_->hide();
    PERSONEL_GOSTER();
  });
  connect(CMD_SGK_, &QPushButton::clicked, this, [this] { CMD_SGK_Click(); });
  connect(CMD_KURUM_SECIMI_, &QPushButton::clicked, this, [this] {
    if (FRA_KURUMLAR_->isVisible()) FRA_KURUMLAR_->hide();
    else mvx::ui::showPanel(FRA_KURUMLAR_, CMD_KURUM_SECIMI_);
  });
  connect(CmdExit, &QPushButton::clicked, this, [this] {
    if (AyarlariKaydet()) accept();
  });
  connect(CmdSec_, &QPushButton::clicked, this, [this] {
    if (const std::optional<QString> k = Frm_KlasorSec::Sec(this); k && !k->isEmpty()) txtDosyaDizini_->setText(*k);
  });
  for (QRadioButton* o : {OPT_EBILDIRGE_, OPT_EBEYANNAME_})
    connect(o, &QRadioButton::toggled, this, [this](bool on) {
      if (on) modDegisti();
    });
  connect(picSelect1, &QPushButton::clicked, this, [this] {
    SPR_KURUM_->sheet().setText(-1, 4, QStringLiteral("1"));
    izgarayiBosalt();
  });
  connect(picDeselect1, &QPushButton::clicked, this, [this] {
    SPR_KURUM_->sheet().setText(-1, 4, QStringLiteral("0"));
    izgarayiBosalt();
  });
  connect(CMD_KURUMLAR_KAPAT, &QPushButton::clicked, FRA_KURUMLAR_, &QWidget::hide);
  connect(CMD_BEYANNAME_KAPAT, &QPushButton::clicked, FRA_BEYANNAME_, &QWidget::hide);
  connect(cmdIsverenKapat, &QPushButton::clicked, FRA_SGK_HESAPLARI_, &QWidget::hide);
  connect(cmdXMLHazirla, &QPushButton::clicked, this, [this] { cmdXMLHazirla_Click(); });
  connect(cmdXML_V2, &QPushButton::clicked, this, [this] { cmdXML_V2_Click(); });
  connect(Cmd_Liste, &QPushButton::clicked, this, [this] { Cmd_Liste_Click(); });
  connect(CMD_EBEYANNAME_EXCEL, &QPushButton::clicked, this, [this] { CMD_EBEYANNAME_EXCEL_Click(); });
  connect(CMD_XML_GONDER, &QPushButton::clicked, this, [this] { CMD_XML_GONDER_Click(); });
  connect(CMD_BEYANNAME_BILGILERI, &QPushButton::clicked, this, [this] {
    if (QWidget* w = ::Ekranlar::Uret({QStringLiteral("Frm_BeyannameBilgileri"), {}, haklar_, this})) {
      if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
      delete w;
    }
  });
  connect(CMD_KAYDET, &QPushButton::clicked, this, [this] { CMD_PERSONEL_HESAPLARI_KAYDET_Click(); });
  connect(CMD_KAPAT, &QPushButton::clicked, FRA_PERSONEL_HESAPLARI_, &QWidget::hide);

  connect(Cmb_Ay1_, &QComboBox::currentIndexChanged, this, [this] { izgarayiBosalt(); });
  connect(Cmb_Fark_, &QListWidget::itemClicked, this, [this] { izgarayiBosalt(); });
  for (QCheckBox* c : {Chk_Maas_, chk_EkDers_, Chk_Kistel_, chk_Fark_, Chk_FMesai_, Chk_EOdenegi_, CHK_PRIMI_OLMAYANLAR_CIKSIN_})
    connect(c, &QCheckBox::clicked, this, [this] { izgarayiBosalt(); });
  connect(SPR_KURUM_, &GridView::buttonClicked, this, [this](int, int) { izgarayiBosalt(); });
  connect(sprPersonelTuru_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row < 1 || yukleniyor_) return;
    mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
    sprPersonelTuru_->setToolTip(s.text(row, 6));
    if (col == 2 || col == 3) {
      s.setText(row, 1, s.text(row, 1) == u"0" ? QStringLiteral("1") : QStringLiteral("0"));
      izgarayiBosalt();
    }
  });
  connect(sprPersonelTuru_, &GridView::buttonClicked, this, [this](int col, int row) {
    mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
    if (col == 1) {
      izgarayiBosalt();
    } else if (col == 5) {
      TanimSecimiKaydi secim;
      if (!Tanimlar::KodSec(this, QStringLiteral("SGK_BelgeTurleri"), secim) || secim.SecilenKod.trimmed().isEmpty()) return;
      const int kod = int(MGenel::NullToCurrency(secim.SecilenKod).toLongBankers());
      for (const QString& oge : s.format(row, 6).items)
        if (!oge.isEmpty() && MGenel::NullToCurrency(oge.left(2)) == Para(kod)) s.setText(row, 6, oge);
      sprPersonelTuru_->setToolTip(s.text(row, 6));
    }
  });
  connect(Sp_Personel_, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col >= 1) Sp_Personel_->sheet().sortRows({{col}});
  });
  connect(Sp_Personel_, &GridView::cellDoubleClicked, this, [this](int col, int row) {
    if (row >= 1 && col >= 1 && col <= 10) PERSONEL_HESAPLARI_GOSTER();
  });
  connect(Sp_Personel_, &GridView::cellChanged, this, [this](int col, int row) {
    if (col == Bildirge::Sutun::Pek && row >= 1) PekDuzeltmesiniYansit(Sp_Personel_->sheet(), row);
  });
  connect(SPR_PERSONEL_HESAPLARI_YENI_, &GridView::cellChanged, this, [this](int, int) {
    panelOku();
    YeniToplamlariHesapla(panel_);
    yeniToplamlariGoster();
  });
}

void frmSGKAylikPrimXmlHazirlama::ListeleriDoldur() {
  mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
  s.setText(-1, 4, QString());
  QStringList belgeler{QString()};
  if (const auto g = SgkTanimlari::GrupBul(QStringLiteral("SGK_BelgeTurleri")))
    for (const SgkTanimlari::Satir& b : SgkTanimlari::Oku(durum().SabitDb, *g))
      belgeler << QStringLiteral("%1-%2").arg(b.kodu.toInt(), 2, 10, QLatin1Char('0')).arg(b.tanimi);
  s.setFormat(CellRange::column(6), CellFormat::combo(belgeler));
  CMB_EKSIK_GUN_NEDENI_->clear();
  CMB_EKSIK_GUN_NEDENI_->addItem(QString());
  CMB_EKSIK_GUN_NEDENI_->addItems(EksikGunNedenleri());
  CMB_ISTEN_CIKIS_NEDENI_->clear();
  CMB_ISTEN_CIKIS_NEDENI_->addItem(QString());
  CMB_ISTEN_CIKIS_NEDENI_->addItems(IstenCikisNedenleri());
  CMB_EKSIK_GUN_NEDENI_->setCurrentIndex(5);
  CMB_ISTEN_CIKIS_NEDENI_->setCurrentIndex(5);
}

void frmSGKAylikPrimXmlHazirlama::PersonelTuruYukle() {
  BildirgeKomutu::Calistir(QStringLiteral("PersonelTuruYukle"), [&] {
    mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
    for (int r = 1; r <= s.maxRows(); ++r) {
      const auto k = PersonelTurleri::Oku(durum().SabitDb, int(s.number(r, 2)));
      if (!k) continue;
      s.setText(r, 4, k->kanunNo);
      s.setText(r, 6, QString());
      for (const QString& oge : s.format(r, 6).items)
        if (!oge.isEmpty() && MGenel::NullToCurrency(oge.left(2)) == Para(k->belgeTuru)) {
          s.setText(r, 6, oge);
          break;
        }
    }
    sprPersonelTuru_->setToolTip(s.text(1, 6));
  }, this);
}

void frmSGKAylikPrimXmlHazirlama::SGKBilgileriniOku() {
  oranlar_ = SgkBilgileriniOku(durum().donem);
  for (int i = 0; i < 23; ++i) sicilKutulari_[size_t(i)]->setText(QString(oranlar_.isyeriSicilNo[i]).trimmed());
}

void frmSGKAylikPrimXmlHazirlama::KurumlariYukle() {
  mvx::grid::Sheet& s = SPR_KURUM_->sheet();
  s.setMaxRows(0);
  for (const Bildirge::KurumSicili& k : Bildirge::KurumSicilleri(durum().donem)) {
    const int r = s.appendRow();
    s.setTexts(r, 1, {QString::number(k.no), k.ad, k.sicilNo, k.no == acilistakiKurumNo_ ? QStringLiteral("1") : QStringLiteral("0")});
  }
}

void frmSGKAylikPrimXmlHazirlama::AyarlariOku() {
  SgkAyarDosyasi::Ayarlar mevcut;
  mevcut.dosyaDizini = txtDosyaDizini_->text();
  mevcut.eksikGunNedeni = CMB_EKSIK_GUN_NEDENI_->currentIndex();
  SgkAyarDosyasi::Ayarlar a = SgkAyarDosyasi::Oku(ayarDosyasi_, durum().ProgramYolu, mevcut);
  // What the program knows of the institution fills the employer boxes left empty.
  BildirgeKomutu::Calistir(QStringLiteral("AyarlariOku"), [&] { SgkAyarDosyasi::IsverenBilgileriniDoldur(durum().donem, a); },
                           this);
  txtDosyaDizini_->setText(a.dosyaDizini);
  txtDosyaAdi_->setText(a.dosyaAdi);
  txtSayfaSayisi1_->setText(QString::number(a.ilkSayfaKisi));
  txtSayfaSayisi2_->setText(QString::number(a.sonrakiSayfaKisi));
  Chk_OncekiAyAdiCiksin_->setChecked(a.oncekiAy);
  for (int n = 3; n <= 16; ++n) txtSGKOran_[size_t(n - 3)]->setText(a.kutu(n));
  CMB_TAHAKKUK_NEDENI_->setCurrentIndex(std::max(0, CMB_TAHAKKUK_NEDENI_->findText(a.tahakkukNedeni)));
  CHK_PRIMI_OLMAYANLAR_CIKSIN_->setChecked(a.primiOlmayanlar);
  if (a.eksikGunNedeni >= 0 && a.eksikGunNedeni < CMB_EKSIK_GUN_NEDENI_->count())
    CMB_EKSIK_GUN_NEDENI_->setCurrentIndex(a.eksikGunNedeni);
  // The kinds this institution ticked last time.
  mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
  for (int r = 1; r <= s.maxRows(); ++r)
    s.setText(r, 1, a.turler.contains(int(s.number(r, 2))) ? QStringLiteral("1") : QStringLiteral("0"));
}

bool frmSGKAylikPrimXmlHazirlama::AyarlariKaydet() {
  if (haklar_.yazma) {
    QList<PersonelTurleri::TurSatiri> satirlar;
    const mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
    for (int r = 1; r <= s.maxRows(); ++r)
      satirlar.append({int(s.number(r, 2)), s.text(r, 3), s.text(r, 4).trimmed(),
                       int(MGenel::NullToCurrency(s.text(r, 6).left(2)).toLongBankers())});
    BildirgeKomutu::Calistir(QStringLiteral("PersonelTuruKaydet"), [&] { PersonelTurleri::TurleriKaydet(durum().SabitDb, satirlar); }, this);
  }
  SgkAyarDosyasi::Ayarlar a;
  a.dosyaDizini = txtDosyaDizini_->text();
  a.dosyaAdi = txtDosyaAdi_->text();
  a.ilkSayfaKisi = int(MGenel::NullToCurrency(txtSayfaSayisi1_->text()).toLongBankers());
  a.sonrakiSayfaKisi = int(MGenel::NullToCurrency(txtSayfaSayisi2_->text()).toLongBankers());
  a.oncekiAy = Chk_OncekiAyAdiCiksin_->isChecked();
  for (int n = 3; n <= 16; ++n) a.kutu(n) = txtSGKOran_[size_t(n - 3)]->text();
  a.tahakkukNedeni = CMB_TAHAKKUK_NEDENI_->currentText();
  a.primiOlmayanlar = CHK_PRIMI_OLMAYANLAR_CIKSIN_->isChecked();
  a.eksikGunNedeni = CMB_EKSIK_GUN_NEDENI_->currentIndex();
  for (const TurSecimi& t : turler()) a.turler << t.kodu;
  return BildirgeKomutu::Calistir(QStringLiteral("AyarlariKaydet"), [&] { SgkAyarDosyasi::Yaz(ayarDosyasi_, a); }, this);
}

QList<TurSecimi> frmSGKAylikPrimXmlHazirlama::turler() const {
  QList<TurSecimi> l;
  const mvx::grid::Sheet& s = sprPersonelTuru_->sheet();
  for (int r = 1; r <= s.maxRows(); ++r)
    if (s.isTicked(r, 1)) l.append({int(s.number(r, 2)), s.text(r, 3), s.text(r, 4).trimmed(), s.text(r, 6).trimmed().left(2)});
  return l;
}

SgkSecimi frmSGKAylikPrimXmlHazirlama::Secim() const {
  SgkSecimi s;
  s.ay = Cmb_Ay1_->currentIndex() + 1;
  s.oncekiAy = Chk_OncekiAyAdiCiksin_->isChecked();
  s.kip = OPT_EBEYANNAME_->isChecked() ? Kip::EBeyanname : Kip::EBildirge;
  s.turler = turler();
  const mvx::grid::Sheet& k = SPR_KURUM_->sheet();
  for (int r = 1; r <= k.maxRows(); ++r)
    if (k.isTicked(r, 4)) s.kurumlar.append({int(k.number(r, 1)), k.text(r, 2), k.text(r, 3)});
  s.kaynaklar.maas = Chk_Maas_->isChecked();
  s.kaynaklar.ekDers = chk_EkDers_->isChecked();
  s.kaynaklar.kistel = Chk_Kistel_->isChecked();
  s.kaynaklar.fark = chk_Fark_->isChecked();
  s.kaynaklar.fazlaMesai = Chk_FMesai_->isChecked();
  s.kaynaklar.egitimOdenegi = Chk_EOdenegi_->isChecked();
  for (int i = 0; i < Cmb_Fark_->count(); ++i)
    if (Cmb_Fark_->item(i)->isSelected()) s.kaynaklar.farkNolari.append(genelmodule::FarkAyiNo(Cmb_Fark_->item(i)->text()));
  s.primiOlmayanlar = CHK_PRIMI_OLMAYANLAR_CIKSIN_->isChecked();
  s.eksikGunNedeni = CMB_EKSIK_GUN_NEDENI_->currentText();
  s.istenCikisNedeni = CMB_ISTEN_CIKIS_NEDENI_->currentText();
  s.ekranGosterme = EKRAN_GOSTERME;
  return s;
}

void frmSGKAylikPrimXmlHazirlama::izgarayiBosalt() {
  if (yukleniyor_) return;
  // A panel filled from rows that are gone proposes nothing.
  FRA_PERSONEL_HESAPLARI_->hide();
  Sp_Personel_->sheet().setMaxRows(0);
  kontrol_.reset();
}

void frmSGKAylikPrimXmlHazirlama::modDegisti() {
  CMD_SGK_->setText(OPT_EBEYANNAME_->isChecked() ? QStringLiteral("E-BEYANNAME") : QStringLiteral("E-BİLDİRGE"));
  FRA_BEYANNAME_->hide();
  FRA_SGK_HESAPLARI_->hide();
  izgarayiBosalt();
}

void frmSGKAylikPrimXmlHazirlama::uyar(const QString& mesaj, const QString& baslik) {
  mvx::ui::showMessage({mesaj, baslik, Icon::Warning, Buttons::Ok, Answer::Ok}, this);
}

void frmSGKAylikPrimXmlHazirlama::PERSONEL_GOSTER() {
  mvx::ui::BusyCursor kum;
  mvx::liste::ListeIlerleme sessiz;
  kontrol_.reset();
  FRA_PERSONEL_HESAPLARI_->hide();
  const bool tamam = BildirgeKomutu::Calistir(QStringLiteral("PERSONEL_GOSTER"), [&] {
    liste_ = Bildirge::PERSONEL_GOSTER(durum().donem, Secim(), Sp_Personel_->sheet(), sessiz);
  }, this);
  if (!tamam) return;
  if (liste_.red) {
    mvx::ui::showMessage({*liste_.red, QStringLiteral("UYARI"), Icon::Information, Buttons::Ok, Answer::Ok}, this);
    return;
  }
  if (!liste_.atlananlar.isEmpty())
    uyar(QStringLiteral("Şu kurumlar listelenemedi:\n\n") + liste_.atlananlar.join(u'\n'));
}

void frmSGKAylikPrimXmlHazirlama::CMD_SGK_Click() {
  if (OPT_EBILDIRGE_->isChecked()) {
    if (FRA_SGK_HESAPLARI_->isVisible()) FRA_SGK_HESAPLARI_->hide();
    else HESAP_KONTROL();
  } else if (FRA_BEYANNAME_->isVisible()) {
    FRA_BEYANNAME_->hide();
  } else if (!EKRAN_GOSTERME) {
    mvx::ui::showPanel(FRA_BEYANNAME_, CMD_SGK_);
  }
}

void frmSGKAylikPrimXmlHazirlama::HESAP_KONTROL() {
  kontrol_ = Bildirge::HESAP_KONTROL(Sp_Personel_->sheet(), oranlar_, Secim().kaynaklar.odemeSayisi());
  const auto doldur = [](GridView* g, const SonucIzgarasi& s) {
    mvx::grid::Sheet& sh = g->sheet();
    for (int r = 1; r <= s.satirSayisi; ++r) {
      for (int c = 1; c <= 4; ++c) sh.setText(r, c, s.hucre[size_t(r)][size_t(c)]);
      sh.setForeColor(CellRange::cell(r, 4), s.kirmizi[size_t(r)] ? QColor(255, 0, 0) : QColor(Qt::black));
    }
  };
  doldur(SPR_SGK_SONUC_, kontrol_->sgk);
  doldur(SPR_BORDRO_SONUC_, kontrol_->bordro);
  LBL_SGK_ACIKLAMA_->setText(kontrol_->aciklama);
  LBL_SGK_ACIKLAMA_->setStyleSheet(kontrol_->tutuyor ? QStringLiteral("color: rgb(0, 0, 255);")
                                                     : QStringLiteral("color: rgb(255, 0, 0);"));
  if (!EKRAN_GOSTERME) mvx::ui::showPanel(FRA_SGK_HESAPLARI_, CMD_SGK_);
}

int frmSGKAylikPrimXmlHazirlama::personelSatiri() const {
  return EKRAN_GOSTERME ? 1 : Sp_Personel_->activeRow();
}

void frmSGKAylikPrimXmlHazirlama::PERSONEL_HESAPLARI_GOSTER() { kisiHesaplariniGoster(personelSatiri()); }

void frmSGKAylikPrimXmlHazirlama::kisiHesaplariniGoster(int satir) {
  if (satir < 1 || satir > Sp_Personel_->sheet().maxRows()) return;
  mvx::ui::BusyCursor kum;
  mvx::liste::ListeIlerleme sessiz;
  const SgkFarklari farklar = kontrol_ ? kontrol_->farklar : SgkFarklari{};
  if (!BildirgeKomutu::Calistir(QStringLiteral("PERSONEL_HESAPLARI_GOSTER"), [&] {
        panel_ = Bildirge::PERSONEL_HESAPLARI_GOSTER(durum().donem, Sp_Personel_->sheet(), satir, Secim().kaynaklar, farklar, sessiz);
      }, this))
    return;
  LBL_ADI_SOYADI_->setText(panel_.adSoyad);
  mvx::grid::Sheet& eski = SPR_PERSONEL_HESAPLARI_ESKI_->sheet();
  for (int r = 1; r <= 5; ++r)
    for (int c = 2; c <= kPanelSutunu; ++c) eski.setText(r, c, tutar(panel_.kayitli[size_t(r)][size_t(c)]));
  yeniToplamlariGoster();
  LBL_UYGULANAMAYAN_->setText(panel_.uygulanamayan.isEmpty()
                                  ? QString()
                                  : QStringLiteral("Hiçbir satırın alamadığı için uygulanmayan fark: ") +
                                        panel_.uygulanamayan.join(QStringLiteral("; ")));
  if (!EKRAN_GOSTERME) mvx::ui::showPanel(FRA_PERSONEL_HESAPLARI_, Sp_Personel_);
}

void frmSGKAylikPrimXmlHazirlama::yeniToplamlariGoster() {
  mvx::grid::Sheet& yeni = SPR_PERSONEL_HESAPLARI_YENI_->sheet();
  for (int r = 1; r <= 4; ++r)
    for (int c = 2; c <= kPanelSutunu; ++c) yeni.setText(r, c, tutar(panel_.yeni[size_t(r)][size_t(c)]));
}

void frmSGKAylikPrimXmlHazirlama::panelOku() {
  const mvx::grid::Sheet& yeni = SPR_PERSONEL_HESAPLARI_YENI_->sheet();
  for (int r = 1; r <= 3; ++r)
    for (int c : {2, 3, 4, 6, 7, 10, 11}) panel_.yeni[size_t(r)][size_t(c)] = hucreTutari(yeni, r, c);
}

bool frmSGKAylikPrimXmlHazirlama::Personel_Kaydet(KayitTuru tur) {
  if (tur == KayitTuru::Hesap) panelOku();
  mvx::ui::BusyCursor kum;
  mvx::liste::ListeIlerleme sessiz;
  KayitSonucu sonuc;
  if (!BildirgeKomutu::Calistir(QStringLiteral("Personel_Kaydet"), [&] {
        sonuc = Bildirge::Personel_Kaydet(durum().donem, tur, haklar_.yazma, Sp_Personel_->sheet(), Secim().kaynaklar,
                                          tur == KayitTuru::Hesap ? &panel_ : nullptr, sessiz);
      }, this))
    return false;
  if (sonuc.hakYok) {
    mvx::ui::showMessage({mvx::ui::kWriteRefusalText, QStringLiteral("UYARI"), Icon::Warning, Buttons::Ok, Answer::Ok}, this);
    return false;
  }
  if (!sonuc.hatalar.isEmpty()) {
    uyar(QStringLiteral("Personel_Kaydet: şu kurumların kayıtları yazılamadı, değişiklikleri geri alındı:\n\n") +
         sonuc.hatalar.join(u'\n'));
    return false;
  }
  if (!sonuc.gecilenler.isEmpty()) {
    // The others were written; these rows' numbers are other persons' now: the list is made anew.
    uyar(QStringLiteral("Personel_Kaydet: şu personelin numarası liste alındıktan sonra başka bir kullanıcı tarafından "
                        "değiştirildi; bilgileri yazılmadı. Lütfen listeyi yeniden alınız.\n\n") +
         sonuc.gecilenler.join(u'\n'));
    return false;
  }
  if (tur == KayitTuru::Hesap) yeniToplamlariGoster();
  return true;
}

void frmSGKAylikPrimXmlHazirlama::CMD_PERSONEL_HESAPLARI_KAYDET_Click() {
  if (!Personel_Kaydet(KayitTuru::Hesap)) return;
  HESAP_KONTROL();
  // The panel shows its own person again, found where the grid now lists him.
  const int satir = KisiSatiri(Sp_Personel_->sheet(), panel_.kurumNo, panel_.kisiNo);
  if (satir < 1) {
    FRA_PERSONEL_HESAPLARI_->hide();
    return;
  }
  kisiHesaplariniGoster(satir);
}

int frmSGKAylikPrimXmlHazirlama::AySonGunBul() const {
  return Bildirge::AySonGunBul(Cmb_Ay1_->currentIndex() + 1, durum().donem.yil());
}

QString frmSGKAylikPrimXmlHazirlama::dosyaDizini() const { return txtDosyaDizini_->text(); }
QString frmSGKAylikPrimXmlHazirlama::dosyaAdi() const { return txtDosyaAdi_->text(); }

SgkXmlBilgileri frmSGKAylikPrimXmlHazirlama::xmlBilgileri() const {
  SgkXmlBilgileri b;
  b.ay = Cmb_Ay1_->currentIndex() + 1;
  b.yil = durum().donem.yil();
  b.oncekiAy = Chk_OncekiAyAdiCiksin_->isChecked();
  b.bildirgeTipi = CmbBildirgeTip_->currentIndex();
  b.tahakkukNedeni = CMB_TAHAKKUK_NEDENI_->currentText();
  b.dosyaDizini = txtDosyaDizini_->text();
  b.dosyaAdi = txtDosyaAdi_->text();
  for (int n = 3; n <= 16; ++n) b.isveren[size_t(n - 3)] = txtSGKOran_[size_t(n - 3)]->text();
  b.ekranGosterme = EKRAN_GOSTERME;
  b.normalTurIsaretli = sprPersonelTuru_->sheet().isTicked(1, 1);
  b.isyeriSicilNo = liste_.isyeriSicilNo.isEmpty() ? oranlar_.isyeriSicilNo.trimmed() : liste_.isyeriSicilNo;
  b.belgeTuru = liste_.belgeTuru;
  b.kanunNo = liste_.kanunNo;
  const mvx::grid::Sheet& k = SPR_KURUM_->sheet();
  for (int r = 1; r <= k.maxRows() && b.kurumAdi.isEmpty(); ++r)
    if (k.isTicked(r, 4)) b.kurumAdi = k.text(r, 2);
  return b;
}

MuhsgkBilgileri frmSGKAylikPrimXmlHazirlama::muhsgkBilgileri() const {
  MuhsgkBilgileri m;
  m.ay = Cmb_Ay1_->currentIndex() + 1;
  m.yil = durum().donem.yil();
  m.oncekiAy = Chk_OncekiAyAdiCiksin_->isChecked();
  m.bildirgeTipi = CmbBildirgeTip_->currentIndex();
  m.sgk15_14 = sgkDonemi_.Sgk15_14Donemi;
  m.programYolu = durum().ProgramYolu;
  return m;
}

bool frmSGKAylikPrimXmlHazirlama::sgkXml(bool surum2) {
  const SgkXmlBilgileri b = xmlBilgileri();
  if (const auto red = SgkXmlDenetle(b)) {
    uyar(red->mesaj, red->baslik);
    return false;
  }
  const mvx::grid::Sheet& g = Sp_Personel_->sheet();
  // What SGK asks for and is empty is named, and the file is written only when the officer says so.
  const QStringList bos = SgkXmlBosAlanlar(g, b);
  if (!bos.isEmpty() &&
      mvx::ui::showMessage({QStringLiteral("SGK'nın istediği şu bilgiler boş:\n\n") + bos.join(u'\n') +
                                QStringLiteral("\n\nSGK boş bilgili bildirgeyi reddedebilir. Dosya yine de hazırlansın mı?"),
                            QStringLiteral("SGK E-BİLDİRGE"), Icon::Question, Buttons::YesNo, Answer::No},
                           this) != Answer::Yes)
    return false;
  if (!EKRAN_GOSTERME) {
    const QStringList supheli = SgkXmlSupheliSatirlar(g);
    if (!supheli.isEmpty() &&
        mvx::ui::showMessage({QStringLiteral("Şu satırlar SGK'nın kabul etmeyebileceği bilgiler içeriyor:\n\n") +
                                  supheli.join(u'\n') + QStringLiteral("\n\nDosya yine de hazırlansın mı?"),
                              QStringLiteral("SGK E-BİLDİRGE"), Icon::Question, Buttons::YesNo, Answer::No},
                             this) != Answer::Yes)
      return false;
  }
  QString yol;
  if (!BildirgeKomutu::Calistir(surum2 ? QStringLiteral("XMLDosyaHazirla_V2") : QStringLiteral("XMLDosyaHazirla"),
                                [&] { yol = SgkXmlYaz(g, b, surum2); }, this))
    return false;
  if (!EKRAN_GOSTERME)
    mvx::ui::showMessage({SgkXmlTamamMesaji(yol), QStringLiteral("SGK E-BİLDİRGE"), Icon::Information, Buttons::Ok, Answer::Ok},
                         this);
  return true;
}

bool frmSGKAylikPrimXmlHazirlama::XMLDosyaHazirla() { return sgkXml(false); }
bool frmSGKAylikPrimXmlHazirlama::XMLDosyaHazirla_V2() { return sgkXml(true); }

void frmSGKAylikPrimXmlHazirlama::cmdXMLHazirla_Click() {
  AyarlariKaydet();
  Personel_Kaydet(KayitTuru::Bilgi);
  XMLDosyaHazirla();
}

void frmSGKAylikPrimXmlHazirlama::cmdXML_V2_Click() {
  AyarlariKaydet();
  Personel_Kaydet(KayitTuru::Bilgi);
  XMLDosyaHazirla_V2();
}

Bildirge::BelgeGirdisi frmSGKAylikPrimXmlHazirlama::BelgeGirdisi() {
  if (!kontrol_) kontrol_ = Bildirge::HESAP_KONTROL(Sp_Personel_->sheet(), oranlar_, Secim().kaynaklar.odemeSayisi());
  Bildirge::BelgeGirdisi g;
  g.izgara = &Sp_Personel_->sheet();
  for (int i = 0; i < 23; ++i) g.sicilNo += sicilKutulari_[size_t(i)]->text().left(1).isEmpty() ? QStringLiteral(" ") : sicilKutulari_[size_t(i)]->text().left(1);
  for (int n = 3; n <= 16; ++n) g.isveren[size_t(n - 3)] = txtSGKOran_[size_t(n - 3)]->text();
  g.bildirgeTipi = CmbBildirgeTip_->currentIndex();
  g.ay = Cmb_Ay1_->currentIndex() + 1;
  g.yil = durum().donem.yil();
  g.oncekiAy = Chk_OncekiAyAdiCiksin_->isChecked();
  g.ilkSayfaKisi = txtSayfaSayisi1_->text();
  g.bordroSonucu = kontrol_->bordro;
  g.belgeTuru = liste_.belgeTuru;
  g.kanunNo = liste_.kanunNo;
  return g;
}

void frmSGKAylikPrimXmlHazirlama::Cmd_Liste_Click() {
  if (Cmb_Ay1_->currentIndex() >= 12) {
    uyar(kFarkDonemiMesaji);
    return;
  }
  AyarlariKaydet();
  Personel_Kaydet(KayitTuru::Bilgi);
  arAylikPrimVeHizmet9 belge(BelgeGirdisi());
  rpt::ReportViewer::exec(belge, this);
}

void frmSGKAylikPrimXmlHazirlama::CMD_EBEYANNAME_EXCEL_Click() {
  AyarlariKaydet();
  EBeyannameTXTHazirla();
}

void frmSGKAylikPrimXmlHazirlama::CMD_XML_GONDER_Click() {
  AyarlariKaydet();
  EBeyannameXMLHazirla();
}

bool frmSGKAylikPrimXmlHazirlama::EBeyannameXMLHazirla() {
  const MuhsgkBilgileri m = muhsgkBilgileri();
  if (const auto red = MuhsgkDenetle(liste_.beyanname, m.ay, true, false, Sp_Personel_->sheet(), Bildirge::Sutun::KurumSicilNo,
                                     Bildirge::Sutun::KurumNo)) {
    uyar(red->mesaj, red->baslik);
    return false;
  }
  QString yol;
  if (!BildirgeKomutu::Calistir(QStringLiteral("XML Beyanname Hazırla"), [&] {
        const MuhsgkDonemi d = MuhsgkDonemiBul(m.ay, m.yil, m.sgk15_14);
        const QByteArray bytes = MuhsgkXmlOlustur(Sp_Personel_->sheet(), liste_.beyanname, m);
        yol = MuhsgkXmlYolu(liste_.beyanname, d.baslangic, d.bitis);
        QString hata;
        if (!mvx::io::writeFileAtomically(yol, bytes, &hata)) throw IsHatasi(hata, QStringLiteral("XML Beyanname Hazırla"));
      }, this))
    return false;
  mvx::ui::showMessage({MuhsgkXmlTamamMesaji(yol), QStringLiteral("Açıklama"), Icon::Information, Buttons::Ok, Answer::Ok}, this);
  return true;
}

bool frmSGKAylikPrimXmlHazirlama::EBeyannameTXTHazirla() {
  const MuhsgkBilgileri m = muhsgkBilgileri();
  if (const auto red = MuhsgkDenetle(liste_.beyanname, m.ay, false, false, Sp_Personel_->sheet(), Bildirge::Sutun::KurumSicilNo,
                                     Bildirge::Sutun::KurumNo)) {
    uyar(red->mesaj, red->baslik);
    return false;
  }
  const QString yol = MuhsgkTxtYolu(m.programYolu, MuhsgkDonemiBul(m.ay, m.yil, m.sgk15_14).m);
  if (!BildirgeKomutu::Calistir(QStringLiteral("EBeyannameTXTHazirla"), [&] {
        const QByteArray bytes = MuhsgkTxtOlustur(Sp_Personel_->sheet(), liste_.beyanname, m);
        QString hata;
        if (!mvx::io::writeFileAtomically(yol, bytes, &hata)) throw IsHatasi(hata, QStringLiteral("EBeyannameTXTHazirla"));
      }, this))
    return false;
  mvx::ui::showMessage({MuhsgkTxtTamamMesaji(yol), QStringLiteral("Açıklama"), Icon::Information, Buttons::Ok, Answer::Ok}, this);
  return true;
}

void frmSGKAylikPrimXmlHazirlama::closeEvent(QCloseEvent* e) { QDialog::closeEvent(e); }
