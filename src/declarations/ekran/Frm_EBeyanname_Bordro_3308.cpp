/*
 * Runs a dialog that gathers payroll institutions and 3308 schools, prepares one joint declaration
 * from them and writes it out as XML or text. Ticking a side reloads the lists: schools first,
 * since they may supply the months, then the payroll institutions for the chosen month. Preparing
 * turns the screen into a BirlesikSecim, fills the detail sheet and keeps the result in sonuc_.
 * Both writers refuse to run without sonuc_, and they take their rows from the detail sheet, so
 * edits made there reach the file. The yukleniyor_ flag holds back list reloads while the screen
 * is being filled by code.
 */
#include "declarations/ekran/Frm_EBeyanname_Bordro_3308.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/FrmKlasorSec.h"
#include "common/ekran/Komut.h"
#include "declarations/ekran/BildirgeEkranOrtak.h"
#include "declarations/ekran/BildirgeKomutu.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkTanimlari.h"
#include "engine/SecimListeleri.h"
#include "platform/grid/view/GridView.h"
#include "platform/io/FileSystem.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/WindowPlacement.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::ui::Answer;
using mvx::ui::Buttons;
using mvx::ui::Icon;
using namespace Bildirge;

namespace {

using BildirgeEkran::isaret;
using BildirgeEkran::kutu;

// Builds a tick-list grid whose column count comes from the captions. Row 0 carries the captions,
// so data rows start at 1; column 1 is the tick and columns 2 to the last are locked. A caller
// that wants an editable column has to unlock it afterwards, as TurleriDoldur does with column 5.
GridView* izgara(QWidget* sahip, const QString& ad, const QStringList& basliklar, int satirIpucu) {
  auto* g = new GridView(sahip);
  g->setObjectName(ad);
  mvx::grid::Sheet& s = g->sheet();
  s.setMaxCols(int(basliklar.size()));
  s.setTexts(0, 1, basliklar);
  s.setFormat(CellRange::column(1), CellFormat::check());
  s.setLocked(CellRange::columns(2, int(basliklar.size())), true);
  g->setVisibleRowsHint(satirIpucu);
  return g;
}

// Gives an invalid QDate when the text is not a complete, real date, for example "31.02.2024" or a
// box left blank. The callers test isValid() before they use it.
QDate tarih(const QLineEdit* k) { return QDate::fromString(k->text().trimmed(), QStringLiteral("dd.MM.yyyy")); }

}  // namespace

// Builds the dialog and hands it back without showing it. With an active month of 13 or more it
// warns and returns nullptr, so callers must be ready for no dialog.
Frm_EBeyanname_Bordro_3308* Frm_EBeyanname_Bordro_3308::Ac(const EkranIstegi& istek) {
  if (durum().AktifAy >= 13) {
    mvx::ui::showMessage({kFarkDonemiMesaji, QStringLiteral("Uyarı"), Icon::Warning, Buttons::Ok, Answer::Ok}, istek.sahip);
    return nullptr;
  }
  // Set only after the month check, so a refused opening leaves the previous form name in place.
  durum().AcilanFormAdi = QStringLiteral("Frm_EBeyanname_Bordro_3308");
  auto* f = new Frm_EBeyanname_Bordro_3308(istek.haklar, istek.sahip);
  // The menu's values; a year or month of 0 means the working ones.
  const QVariantMap& o = istek.ozellikler;
  // These values arrive after the constructor has finished, so nothing the constructor runs can
  // depend on them. A property that is absent reads as 0, which means false here.
  f->PRG_3308 = o.value(QStringLiteral("PRG_3308")).toInt() != 0;
  f->EO_YILI = o.value(QStringLiteral("EO_YILI")).toString();
  // Year and month fall back separately: a year of 2024 with a month of 0 gives 2024 together with
  // the active month.
  const int yil = o.value(QStringLiteral("BORDRO_YIL")).toInt(), ay = o.value(QStringLiteral("BORDRO_AY")).toInt();
  f->BORDRO_YIL = yil > 0 ? yil : durum().donem.yil();
  f->BORDRO_AY = ay > 0 ? ay : durum().AktifAy;
  return f;
}

// Creates the controls and layouts first, then connects the events, and reads the saved settings
// last because that step writes into the controls. The institution and school lists are not loaded
// here; they stay empty until one of the two source boxes is clicked.
Frm_EBeyanname_Bordro_3308::Frm_EBeyanname_Bordro_3308(const EkranHaklari& haklar, QWidget* parent)
    : QDialog(parent), haklar_(haklar) {
  setObjectName(QStringLiteral("Frm_EBeyanname_Bordro_3308"));
  setWindowTitle(kBaslik);
  // Starting values for a dialog built directly; Ac() overwrites both.
  BORDRO_YIL = durum().donem.yil();
  BORDRO_AY = durum().AktifAy;

  // ---- payroll side ----
  auto* FRA_BORDRO = new QGroupBox(QStringLiteral("BORDRO"), this);
  FRA_BORDRO->setObjectName(QStringLiteral("FRA_BORDRO"));
  CHK_BORDRO_ = isaret(FRA_BORDRO, QStringLiteral("CHK_BORDRO"), QStringLiteral("BORDRO ÇIKSIN"));
  TXT_DIZIN_BORDRO_ = kutu(FRA_BORDRO, QStringLiteral("TXT_DIZIN_BORDRO"), 100);
  auto* CMD_SEC_BORDRO = mvx::ui::namedButton(FRA_BORDRO, QStringLiteral("CMD_SEC_BORDRO"), QStringLiteral("..."));
  // KurumlariDoldur writes these columns and Secim reads them back by number: 2 institution
  // number, 3 name, 4 SGK number, 5 the 15-14 flag, 6 the extra-lesson setting. Moving a caption
  // means changing both methods.
  SPR_KURUM_BORDRO_ = izgara(FRA_BORDRO, QStringLiteral("SPR_KURUM_BORDRO"),
                             {QString(), QStringLiteral("Kurum No"), QStringLiteral("Kurumlar"), QStringLiteral("SGK Sicil No"),
                              QStringLiteral("15-14 Çalışılıyor"), QStringLiteral("Ek Ders Dönemleri Ayrı")},
                             6);
  SPR_BELGE_TURU_BORDRO_ = izgara(FRA_BORDRO, QStringLiteral("SPR_BELGE_TURU_BORDRO"),
                                  {QString(), QStringLiteral("Personel Kodu"), QStringLiteral("Personel Turu"),
                                   QStringLiteral("Kanun Maddesi"), QStringLiteral("Belge Türü")},
                                  8);
  {
    // The kinds are a fixed list, so the rows are made once and not rebuilt on refresh. Columns 4
    // and 5 stay blank until TurleriDoldur fills them for each row's code.
    mvx::grid::Sheet& s = SPR_BELGE_TURU_BORDRO_->sheet();
    const QList<BildirgeTuru>& t = BildirgeTurleri();
    s.setMaxRows(int(t.size()));
    for (int i = 0; i < t.size(); ++i) s.setTexts(i + 1, 1, {QStringLiteral("1"), QString::number(t[i].kodu), t[i].tanimi});
  }
  Chk_Maas_ = isaret(FRA_BORDRO, QStringLiteral("Chk_Maas"), QStringLiteral("Maaş"));
  chk_EkDers_ = isaret(FRA_BORDRO, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders"));
  // The object name is spelled with a dotless "ı", unlike the member name, so a lookup by object
  // name has to use that spelling.
  Chk_Kistel_ = isaret(FRA_BORDRO, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel"));
  chk_Fark_ = isaret(FRA_BORDRO, QStringLiteral("chk_Fark"), QStringLiteral("Fark"));
  Chk_EOdenegi_ = isaret(FRA_BORDRO, QStringLiteral("Chk_EOdenegi"), QStringLiteral("Eğitim Ödeneği"));
  Chk_FMesai_ = isaret(FRA_BORDRO, QStringLiteral("Chk_FMesai"), QStringLiteral("F.Mesai"));
  Chk_Maas_->setChecked(true);
  chk_EkDers_->setChecked(true);
  Cmb_Fark_ = new QListWidget(FRA_BORDRO);
  Cmb_Fark_->setObjectName(QStringLiteral("Cmb_Fark"));
  // More than one difference period can be chosen at once; BeyannameHazirla refills the list and
  // selects all of it when "Fark" is ticked.
  Cmb_Fark_->setSelectionMode(QAbstractItemView::MultiSelection);
  // Room for three lines of text plus 8 pixels; a longer list scrolls.
  Cmb_Fark_->setMaximumHeight(Cmb_Fark_->fontMetrics().height() * 3 + 8);
  auto* kurumlarSec = mvx::ui::namedButton(FRA_BORDRO, QStringLiteral("picSelectKurumBordro"), QStringLiteral("Tümü"));
  auto* kurumlarBirak = mvx::ui::namedButton(FRA_BORDRO, QStringLiteral("picDeselectKurumBordro"), QStringLiteral("Hiçbiri"));
  auto* turlerSec = mvx::ui::namedButton(FRA_BORDRO, QStringLiteral("picSelectTurBordro"), QStringLiteral("Tümü"));
  auto* turlerBirak = mvx::ui::namedButton(FRA_BORDRO, QStringLiteral("picDeselectTurBordro"), QStringLiteral("Hiçbiri"));
  {
    auto* g = new QGridLayout(FRA_BORDRO);
    g->addWidget(CHK_BORDRO_, 0, 0);
    auto* d = new QHBoxLayout;
    d->addWidget(new QLabel(QStringLiteral(" Bordro Dizini Seç"), FRA_BORDRO));
    d->addWidget(TXT_DIZIN_BORDRO_, 1);
    d->addWidget(CMD_SEC_BORDRO);
    g->addLayout(d, 1, 0, 1, 2);
    g->addWidget(SPR_KURUM_BORDRO_, 2, 0, 1, 2);
    auto* kd = new QHBoxLayout;
    kd->addWidget(kurumlarSec);
    kd->addWidget(kurumlarBirak);
    kd->addStretch(1);
    g->addLayout(kd, 3, 0, 1, 2);
    g->addWidget(SPR_BELGE_TURU_BORDRO_, 4, 0, 1, 2);
    auto* td = new QHBoxLayout;
    td->addWidget(turlerSec);
    td->addWidget(turlerBirak);
    td->addStretch(1);
    g->addLayout(td, 5, 0, 1, 2);
    auto* k = new QGridLayout;
    k->addWidget(Chk_Maas_, 0, 0);
    k->addWidget(chk_EkDers_, 0, 1);
    k->addWidget(Chk_Kistel_, 0, 2);
    k->addWidget(Chk_EOdenegi_, 1, 0);
    k->addWidget(Chk_FMesai_, 1, 1);
    k->addWidget(chk_Fark_, 1, 2);
    g->addLayout(k, 6, 0, 1, 2);
    g->addWidget(Cmb_Fark_, 7, 0, 1, 2);
  }

  // ---- student side ----
  auto* FRA_3308 = new QGroupBox(QStringLiteral("3308"), this);
  FRA_3308->setObjectName(QStringLiteral("FRA_3308"));
  CHK_3308_ = isaret(FRA_3308, QStringLiteral("CHK_3308"), QStringLiteral("3308 ÇIKSIN"));
  TXT_DIZIN_3308_ = kutu(FRA_3308, QStringLiteral("TXT_DIZIN_3308"), 100);
  auto* CMD_SEC_3308 = mvx::ui::namedButton(FRA_3308, QStringLiteral("CMD_SEC_3308"), QStringLiteral("..."));
  CMB_EO_YILI_ = new QComboBox(FRA_3308);
  CMB_EO_YILI_->setObjectName(QStringLiteral("CMB_EO_YILI"));
  // Same first four columns as the payroll grid, but column 5 holds the school's working-range
  // number as text and there is no sixth column.
  SPR_KURUM_3308_ = izgara(FRA_3308, QStringLiteral("SPR_KURUM_3308"),
                           {QString(), QStringLiteral("Kurum No"), QStringLiteral("Kurumlar"), QStringLiteral("SGK Sicil No"),
                            QStringLiteral("15-14 Çalışılıyor")},
                           6);
  // The order differs from the payroll kinds grid: here column 2 is the document code and column 4
  // the law number, and Secim reads exactly those two.
  SPR_BELGE_TURU_3308_ = izgara(FRA_3308, QStringLiteral("SPR_BELGE_TURU_3308"),
                                {QString(), QStringLiteral("Kod"), QStringLiteral("Belge Türü"), QStringLiteral("Kanun Maddesi")}, 6);
  auto* okullarSec = mvx::ui::namedButton(FRA_3308, QStringLiteral("picSelectKurum3308"), QStringLiteral("Tümü"));
  auto* okullarBirak = mvx::ui::namedButton(FRA_3308, QStringLiteral("picDeselectKurum3308"), QStringLiteral("Hiçbiri"));
  auto* belgelerSec = mvx::ui::namedButton(FRA_3308, QStringLiteral("picSelectTur3308"), QStringLiteral("Tümü"));
  auto* belgelerBirak = mvx::ui::namedButton(FRA_3308, QStringLiteral("picDeselectTur3308"), QStringLiteral("Hiçbiri"));
  {
    auto* g = new QGridLayout(FRA_3308);
    g->addWidget(CHK_3308_, 0, 0);
    auto* d = new QHBoxLayout;
    d->addWidget(new QLabel(QStringLiteral(" 3308 Dizini Seç"), FRA_3308));
    d->addWidget(TXT_DIZIN_3308_, 1);
    d->addWidget(CMD_SEC_3308);
    g->addLayout(d, 1, 0, 1, 2);
    auto* y = new QHBoxLayout;
    y->addWidget(new QLabel(QStringLiteral(" Eğitim Öğretim Yılı"), FRA_3308));
    y->addWidget(CMB_EO_YILI_, 1);
    g->addLayout(y, 2, 0, 1, 2);
    g->addWidget(SPR_KURUM_3308_, 3, 0, 1, 2);
    auto* kd = new QHBoxLayout;
    kd->addWidget(okullarSec);
    kd->addWidget(okullarBirak);
    kd->addStretch(1);
    g->addLayout(kd, 4, 0, 1, 2);
    g->addWidget(SPR_BELGE_TURU_3308_, 5, 0, 1, 2);
    auto* bd = new QHBoxLayout;
    bd->addWidget(belgelerSec);
    bd->addWidget(belgelerBirak);
    bd->addStretch(1);
    g->addLayout(bd, 6, 0, 1, 2);
    g->setRowStretch(7, 1);
  }

  // ---- common ----
  CMB_AY_ = new QComboBox(this);
  CMB_AY_->setObjectName(QStringLiteral("CMB_AY"));
  CMB_BELGE_MAHIYETI_ = new QComboBox(this);
  CMB_BELGE_MAHIYETI_->setObjectName(QStringLiteral("CMB_BELGE_MAHIYETI"));
  // The order matters: yaziBilgileri passes on the index, not the printed number, so "1- ASIL"
  // travels as 0, "2- EK" as 1 and "3- İPTAL" as 2.
  CMB_BELGE_MAHIYETI_->addItems({QStringLiteral("1- ASIL"), QStringLiteral("2- EK"), QStringLiteral("3- İPTAL")});
  CHK_ONCEKI_AY_ADI_CIKSIN_ = isaret(this, QStringLiteral("CHK_ONCEKI_AY_ADI_CIKSIN"),
                                     QStringLiteral("15-14 Arasında Çalışılan Kurumlar İçin, Çalışan Detayında, Hizmet Ayı, Önceki Ay Çıksın"));
  // Leaves this box without a style sheet of its own, whatever isaret() may have given it.
  CHK_ONCEKI_AY_ADI_CIKSIN_->setStyleSheet(QString());
  auto* CMD_GOSTER = mvx::ui::namedButton(this, QStringLiteral("CMD_GOSTER"), QStringLiteral("E-BEYANNAME HAZIRLA"));
  auto* CMD_BEYANNAME_BILGILERI = mvx::ui::namedButton(this, QStringLiteral("CMD_BEYANNAME_BILGILERI_0"),
                                                       QStringLiteral("E-BEYANNAME KURUM BİLGİLERİ"));
  auto* CMD_CIKIS = mvx::ui::namedButton(this, QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));

  // ---- detail panel ----
  FRA_DETAY_ = new QGroupBox(this);
  FRA_DETAY_->setObjectName(QStringLiteral("FRA_DETAY"));
  SPR_DETAY_ = new GridView(FRA_DETAY_);
  SPR_DETAY_->setObjectName(QStringLiteral("SPR_DETAY"));
  DetayIzgarasiniHazirla(SPR_DETAY_->sheet());
  SPR_DETAY_->setVisibleRowsHint(12);
  // An empty list still shows as a list, not a strip.
  SPR_DETAY_->setMinimumHeight(SPR_DETAY_->fontMetrics().lineSpacing() * 10);
  TXT_BASLAMA_TARIHI_ = kutu(FRA_DETAY_, QStringLiteral("TXT_BASLAMA_TARIHI"), 10);
  TXT_BITIS_TARIHI_ = kutu(FRA_DETAY_, QStringLiteral("TXT_BITIS_TARIHI"), 10);
  for (QLineEdit* k : {TXT_BASLAMA_TARIHI_, TXT_BITIS_TARIHI_}) {
    // The mask keeps its dots in text(), so an untouched box reads ".." and not an empty string.
    // Testing for emptiness would therefore miss it; tarih() turns it into an invalid date
    // instead.
    k->setInputMask(QStringLiteral("99.99.9999"));
    // Measured with one digit more than a date needs, plus 16 pixels, so the last digit is not cut
    // off.
    k->setMaximumWidth(k->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
  }
  CHK_BEYANNAME_DONEMI_ = isaret(FRA_DETAY_, QStringLiteral("CHK_BEYANNAME_DONEMI"),
                                 QStringLiteral("Beyanname Dönemi, Başlangıç Tarihinden Alınsın"));
  // Hidden until BeyannameHazirla finds that the choice applies. Its saved value is still loaded
  // and stored while it is hidden, so hiding it does not lose the setting.
  CHK_BEYANNAME_DONEMI_->hide();
  auto* CMD_EBEYANNAME_EXCEL = mvx::ui::namedButton(FRA_DETAY_, QStringLiteral("CMD_EBEYANNAME_EXCEL"),
                                                    QStringLiteral("E-Beyanname TXT Dosya Hazırla"));
  auto* CMD_XML_HAZIRLA = mvx::ui::namedButton(FRA_DETAY_, QStringLiteral("CMD_XML_HAZIRLA"),
                                               QStringLiteral("E-Beyanname XML Dosya Hazırla"));
  auto* CMD_BEYANNAME_BILGILERI1 = mvx::ui::namedButton(FRA_DETAY_, QStringLiteral("CMD_BEYANNAME_BILGILERI_1"),
                                                        QStringLiteral("E-BEYANNAME KURUM BİLGİLERİ"));
  auto* CMD_DETAY_KAPAT = mvx::ui::namedButton(FRA_DETAY_, QStringLiteral("CMD_DETAY_KAPAT"), QStringLiteral("KAPAT"));
  {
    auto* v = new QVBoxLayout(FRA_DETAY_);
    auto* not_ = new QLabel(QStringLiteral("Burada yaptığınız değişiklikler kayıt edilmez. Yaptığınız değişikliklerin "
                                           "kaydolmasını istiyorsanız. Bordro veya 3308 programlarında \"Aylık Prim ve "
                                           "Hizmet Belgesi\" bölümünden yapabilirsiniz."),
                            FRA_DETAY_);
    not_->setWordWrap(true);
    v->addWidget(not_);
    // Whom the list holds, and where the others' taxes are declared (as the SGK screen says).
    auto* kapsam = new QLabel(BildirgeEkran::kBeyannameKapsami, FRA_DETAY_);
    kapsam->setObjectName(QStringLiteral("lblBeyannameKapsami"));
    kapsam->setWordWrap(true);
    v->addWidget(kapsam);
    v->addWidget(SPR_DETAY_, 1);
    auto* t = new QHBoxLayout;
    t->addWidget(new QLabel(QStringLiteral(" Başlangıç Tarihi"), FRA_DETAY_));
    t->addWidget(TXT_BASLAMA_TARIHI_);
    t->addWidget(new QLabel(QStringLiteral(" Bitiş Tarihi"), FRA_DETAY_));
    t->addWidget(TXT_BITIS_TARIHI_);
    t->addWidget(CHK_BEYANNAME_DONEMI_);
    t->addStretch(1);
    v->addLayout(t);
    v->addWidget(new QLabel(QStringLiteral("Başlangıç ve Bitiş Tarihi,  XML Dosyanın Adını Oluştururken Kullanılacaktır."),
                            FRA_DETAY_));
    auto* d = new QHBoxLayout;
    d->addWidget(CMD_EBEYANNAME_EXCEL);
    d->addWidget(CMD_XML_HAZIRLA);
    d->addWidget(CMD_BEYANNAME_BILGILERI1);
    d->addStretch(1);
    d->addWidget(CMD_DETAY_KAPAT);
    v->addLayout(d);
  }
  // The panel is a child of the dialog but is added to none of the dialog's layouts.
  // BeyannameHazirla brings it up with showPanel and "KAPAT" hides it again.
  mvx::ui::makePanel(FRA_DETAY_, QStringLiteral("E-BEYANNAME BİLGİLERİ"));

  auto* ortak = new QGridLayout;
  ortak->addWidget(new QLabel(QStringLiteral(" Ay Seç"), this), 0, 0);
  ortak->addWidget(CMB_AY_, 0, 1);
  ortak->addWidget(new QLabel(QStringLiteral(" Belgenin Mahiyeti"), this), 0, 2);
  ortak->addWidget(CMB_BELGE_MAHIYETI_, 0, 3);
  ortak->addWidget(CHK_ONCEKI_AY_ADI_CIKSIN_, 1, 0, 1, 4);
  ortak->setColumnStretch(4, 1);
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(CMD_GOSTER);
  dugmeler->addWidget(CMD_BEYANNAME_BILGILERI);
  dugmeler->addStretch(1);
  dugmeler->addWidget(CMD_CIKIS);
  auto* ust = new QHBoxLayout;
  ust->addWidget(FRA_BORDRO, 1);
  ust->addWidget(FRA_3308, 1);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(ust, 1);
  ana->addLayout(ortak);
  ana->addLayout(dugmeler);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);

  // ---- events ----
  connect(CHK_BORDRO_, &QCheckBox::clicked, this, [this] { ListeleriYenile(); });
  // clicked, unlike toggled, is not raised by setChecked, so setting the box from code does not
  // load the lists. Unticking also comes here, which is how the grid of a side that is switched
  // off gets emptied.
  connect(CHK_3308_, &QCheckBox::clicked, this, [this] { ListeleriYenile(); });
  // activated is raised only by a choice of the user, so refilling the year box inside the reload
  // does not start another reload. EO_YILI has to be set first because OkullariDoldur rebuilds the
  // box from it and not from the box's text.
  connect(CMB_EO_YILI_, &QComboBox::activated, this, [this] {
    EO_YILI = CMB_EO_YILI_->currentText();
    ListeleriYenile();
  });
  // Only the payroll institutions depend on the month; the schools and their ticks are left as
  // they are.
  connect(CMB_AY_, &QComboBox::activated, this, [this] { KurumlariDoldur(); });
  connect(CMD_SEC_3308, &QPushButton::clicked, this, [this] {
    // In the student program this folder is the program's own, so there is nothing to ask.
    // Otherwise the user picks one, and a cancelled or empty answer leaves the old text standing.
    // The grids are not reloaded here; the new folder is used at the next refresh or preparation.
    if (PRG_3308) TXT_DIZIN_3308_->setText(durum().ProgramYolu);
    else if (const auto k = Frm_KlasorSec::Sec(this); k && !k->isEmpty()) TXT_DIZIN_3308_->setText(*k);
  });
  connect(CMD_SEC_BORDRO, &QPushButton::clicked, this, [this] {
    // The mirror of the 3308 button: outside the student program the payroll folder is the
    // program's own, and only the student program asks for one.
    if (!PRG_3308) TXT_DIZIN_BORDRO_->setText(durum().ProgramYolu);
    else if (const auto k = Frm_KlasorSec::Sec(this); k && !k->isEmpty()) TXT_DIZIN_BORDRO_->setText(*k);
  });
  // Makes a handler that puts one value into the tick column of the whole grid, row -1 standing
  // for all rows. The lambda keeps the bare pointer, so the value must outlive the dialog, as the
  // string literals below do.
  const auto hepsi = [](GridView* g, const char* deger) {
    return [g, deger] { g->sheet().setText(-1, 1, QString::fromLatin1(deger)); };
  };
  connect(kurumlarSec, &QPushButton::clicked, this, hepsi(SPR_KURUM_BORDRO_, "1"));
  connect(kurumlarBirak, &QPushButton::clicked, this, hepsi(SPR_KURUM_BORDRO_, "0"));
  connect(turlerSec, &QPushButton::clicked, this, hepsi(SPR_BELGE_TURU_BORDRO_, "1"));
  connect(turlerBirak, &QPushButton::clicked, this, hepsi(SPR_BELGE_TURU_BORDRO_, "0"));
  connect(okullarSec, &QPushButton::clicked, this, hepsi(SPR_KURUM_3308_, "1"));
  connect(okullarBirak, &QPushButton::clicked, this, hepsi(SPR_KURUM_3308_, "0"));
  connect(belgelerSec, &QPushButton::clicked, this, hepsi(SPR_BELGE_TURU_3308_, "1"));
  connect(belgelerBirak, &QPushButton::clicked, this, hepsi(SPR_BELGE_TURU_3308_, "0"));
  // Settings are saved first, so the folders and options are kept even when the preparation stops
  // early.
  connect(CMD_GOSTER, &QPushButton::clicked, this, [this] {
    AyarlariKaydet();
    BeyannameHazirla();
  });
  // Shared by the two institution-information buttons. The dialog runs modally and is deleted once
  // it closes; if no screen is produced, nothing happens. The rights of this screen are passed on,
  // so the opened one works under the same rights.
  const auto bilgiler = [this] {
    if (QWidget* w = ::Ekranlar::Uret({QStringLiteral("Frm_BeyannameBilgileri"), {}, haklar_, this})) {
      if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
      delete w;
    }
  };
  connect(CMD_BEYANNAME_BILGILERI, &QPushButton::clicked, this, bilgiler);
  connect(CMD_BEYANNAME_BILGILERI1, &QPushButton::clicked, this, bilgiler);
  connect(CMD_EBEYANNAME_EXCEL, &QPushButton::clicked, this, [this] { EBEYANNAME_TXT_OLUSTUR(); });
  connect(CMD_XML_HAZIRLA, &QPushButton::clicked, this, [this] { EBeyannameXMLHazirla(); });
  // Closing only hides the panel: sonuc_ and the detail rows stay in memory until the next
  // preparation.
  connect(CMD_DETAY_KAPAT, &QPushButton::clicked, FRA_DETAY_, &QWidget::hide);
  connect(CMD_CIKIS, &QPushButton::clicked, this, [this] {
    AyarlariKaydet();
    accept();
  });

  // ListeleriYenile returns at once while this flag is set, so putting the saved values into the
  // controls cannot start loading the lists.
  yukleniyor_ = true;
  AyarlariOku();
  yukleniyor_ = false;
  // Tall enough for the eight personnel kinds under the institutions.
  resize(1000, 660);
  genelmodule::CenterForm(this);
}

// QDialog's own handling of Escape would reject the dialog without saving. Here Escape does the
// same as "ÇIKIŞ": it stores the settings and accepts.
void Frm_EBeyanname_Bordro_3308::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    AyarlariKaydet();
    accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void Frm_EBeyanname_Bordro_3308::uyar(const QString& mesaj, const QString& baslik) {
  mvx::ui::showMessage({mesaj, baslik, Icon::Warning, Buttons::Ok, Answer::Ok}, this);
}

// Restores the 3308 folder and two options. The source ticks, the earnings kinds and the lists are
// not part of the settings, so they start afresh in each new dialog.
void Frm_EBeyanname_Bordro_3308::AyarlariOku() {
  const BirlesikAyarlar a = BirlesikAyarlariOku(durum().ProgramYolu);
  // The reading runs while the screen is built, before the opener marks the student program:
  // in this program the payroll folder is always the program's own.
  TXT_DIZIN_3308_->setText(a.dizin3308);
  TXT_DIZIN_BORDRO_->setText(durum().ProgramYolu);
  CHK_ONCEKI_AY_ADI_CIKSIN_->setChecked(a.oncekiAy);
  CHK_BEYANNAME_DONEMI_->setChecked(a.beyannameDonemi);
}

// Copies the screen into a plain struct first, so the command itself only has to write. Returns
// false when the command fails; the buttons and Escape carry on either way.
bool Frm_EBeyanname_Bordro_3308::AyarlariKaydet() {
  BirlesikAyarlar a;
  a.dizin3308 = TXT_DIZIN_3308_->text();
  a.dizinBordro = TXT_DIZIN_BORDRO_->text();
  a.oncekiAy = CHK_ONCEKI_AY_ADI_CIKSIN_->isChecked();
  a.beyannameDonemi = CHK_BEYANNAME_DONEMI_->isChecked();
  return BildirgeKomutu::Calistir(QStringLiteral("Frm_EBeyanname_Bordro_3308:AyarlariKaydet"),
                         [&] { BirlesikAyarlariKaydet(durum().ProgramYolu, a); }, this);
}

// Reloads everything that depends on the sources, in a fixed order. The month box is emptied first
// so that its count afterwards tells whether the schools supplied months. The payroll institutions
// come last because they are read for the month selected by then.
void Frm_EBeyanname_Bordro_3308::ListeleriYenile() {
  if (yukleniyor_) return;
  mvx::ui::BusyCursor kum;
  CMB_AY_->clear();
  // With no rows left, KurumlariDoldur treats its run as a first load and takes the ticks from the
  // data instead of from what the user had ticked.
  SPR_KURUM_BORDRO_->sheet().setMaxRows(0);
  SPR_KURUM_3308_->sheet().setMaxRows(0);
  // The payroll year is the starting value; OkullariDoldur replaces it with the first year of the
  // school year when it finds one.
  listeYili_ = BORDRO_YIL;
  OkullariDoldur();
  // No school side, or no months from it: the box falls back to the twelve months of BORDRO_YIL.
  if (CMB_AY_->count() == 0) AylariDoldur({});
  KurumlariDoldur();
}

// Fills the month box with texts such as "2024/03". The month is padded to two digits because
// Secim and yaziBilgileri cut the text by position, four characters from the left and two from the
// right. With an empty list it offers months 1 to 12 of BORDRO_YIL.
void Frm_EBeyanname_Bordro_3308::AylariDoldur(const QList<AsgariUcretAyi>& aylar) {
  // The earlier value is put back at the end instead of false, so a caller that had already set
  // the flag keeps its protection.
  const bool onceki = yukleniyor_;
  yukleniyor_ = true;
  CMB_AY_->clear();
  int secilen = -1;
  if (!aylar.isEmpty()) {
    for (const AsgariUcretAyi& a : aylar) {
      // The count is read before the item is added, so it equals the index the new item will get.
      if (a.yil == BORDRO_YIL && a.ay == BORDRO_AY) secilen = CMB_AY_->count();
      CMB_AY_->addItem(QStringLiteral("%1/%2").arg(a.yil).arg(a.ay, 2, 10, QLatin1Char('0')));
    }
  } else {
    for (int ay = 1; ay <= 12; ++ay) CMB_AY_->addItem(QStringLiteral("%1/%2").arg(BORDRO_YIL).arg(ay, 2, 10, QLatin1Char('0')));
    // Month 3 selects index 2. A month outside 1 to 12 selects January.
    secilen = BORDRO_AY >= 1 && BORDRO_AY <= 12 ? BORDRO_AY - 1 : 0;
  }
  // If the working month is not among the given ones, secilen is still -1 and the first entry is
  // chosen instead of none. setCurrentIndex does not raise activated, so the caller has to load
  // the institutions itself.
  CMB_AY_->setCurrentIndex(std::max(0, secilen));
  yukleniyor_ = onceki;
}

// Gives each personnel kind its law number and its default document type from the constants
// database. It runs on every load of the institutions, also after a change of month, and then sets
// column 5 back to the default whatever had been chosen there.
void Frm_EBeyanname_Bordro_3308::TurleriDoldur() {
  mvx::grid::Sheet& s = SPR_BELGE_TURU_BORDRO_->sheet();
  // The leading blank entry lets the user clear a document type. The others look like "01-" and a
  // description, with the code padded so that its first two characters can be cut out again. If
  // the group is not found, the blank entry is the only choice.
  QStringList belgeler{QString()};
  if (const auto g = SgkTanimlari::GrupBul(QStringLiteral("SGK_BelgeTurleri")))
    for (const SgkTanimlari::Satir& b : SgkTanimlari::Oku(durum().SabitDb, *g))
      belgeler << QStringLiteral("%1-%2").arg(b.kodu.toInt(), 2, 10, QLatin1Char('0')).arg(b.tanimi);
  s.setFormat(CellRange::column(5), CellFormat::combo(belgeler));
  s.setLocked(CellRange::column(5), false);
  for (int r = 1; r <= s.maxRows(); ++r) {
    s.setText(r, 4, QString());
    s.setText(r, 5, QString());
    // A kind without a record keeps both cells blank, because they were cleared just before.
    const auto k = PersonelTurleri::Oku(durum().SabitDb, int(s.number(r, 2)));
    if (!k) continue;
    s.setText(r, 4, k->kanunNo);
    // The first two characters are compared as an amount, not as text, so an entry starting with
    // "01" matches a stored type of 1. The whole entry is written to the cell, since the cell is a
    // combo and must hold one of its items.
    for (const QString& oge : belgeler)
      if (!oge.isEmpty() && MGenel::NullToCurrency(oge.left(2)) == Para(k->belgeTuru)) s.setText(r, 5, oge);
  }
}

// Reads the payroll institutions of the chosen month into their grid while keeping the user's
// ticks. It leaves the grid untouched when the payroll side is off or has no folder.
void Frm_EBeyanname_Bordro_3308::KurumlariDoldur() {
  if (!CHK_BORDRO_->isChecked() || TXT_DIZIN_BORDRO_->text().trimmed().isEmpty()) return;
  // "2024/03" gives 2024 and 3. An empty box yields no usable parts, and then the working year and
  // month are used.
  const QStringList parca = CMB_AY_->currentText().split(u'/');
  const int yil = parca.value(0).toInt() > 0 ? parca.value(0).toInt() : BORDRO_YIL;
  const int ay = parca.value(1).toInt() > 0 ? parca.value(1).toInt() : BORDRO_AY;
  BildirgeKomutu::Calistir(QStringLiteral("Frm_EBeyanname_Bordro_3308:KurumlariDoldur"), [&] {
    TurleriDoldur();
    mvx::grid::Sheet& s = SPR_KURUM_BORDRO_->sheet();
    // Ticks are remembered by institution number and not by row, because another month may list
    // other institutions or a different order.
    QSet<int> isaretli;
    for (int r = 1; r <= s.maxRows(); ++r)
      if (s.isTicked(r, 1)) isaretli.insert(int(s.number(r, 2)));
    // Must be taken before the rows are cleared below. On a first load the data decides the ticks;
    // later an institution that was not in the previous list comes in unticked.
    const bool ilk = s.maxRows() == 0;
    const QList<BordroKurumu> kurumlar = BordroKurumlari(TXT_DIZIN_BORDRO_->text().trimmed(), yil, ay);
    // Cleared only after the new list has been read, so an exception during the reading leaves the
    // old rows and ticks in place.
    s.setMaxRows(0);
    for (const BordroKurumu& k : kurumlar) {
      const bool tik = ilk ? k.isaretli : isaretli.contains(k.no);
      s.setTexts(s.appendRow(), 1,
                 {tik ? QStringLiteral("1") : QStringLiteral("0"), QString::number(k.no), k.ad, k.sicilNo,
                  k.onbesOndort ? QStringLiteral("1") : QStringLiteral("0"), QString::number(k.ekDersAyriAyri)});
    }
  }, this);
}

// Loads the school year box, the student document types, the schools and, when the schools supply
// them, the months. Each early return leaves the month box as it was, and ListeleriYenile then
// fills it with the twelve months.
void Frm_EBeyanname_Bordro_3308::OkullariDoldur() {
  if (!CHK_3308_->isChecked() || TXT_DIZIN_3308_->text().trimmed().isEmpty()) return;
  OgrenciProgrami program(TXT_DIZIN_3308_->text().trimmed(), ogrenciAcici);
  // Outside the student program a missing school year is taken from the student program's own
  // active year. A year already given or chosen by the user is kept.
  if (!PRG_3308 && EO_YILI.isEmpty()) EO_YILI = program.aktifDersYili().value_or(QString());
  const std::optional<int> baslangic = DersYiliBaslangici(EO_YILI);
  if (!baslangic) return;
  yukleniyor_ = true;
  CMB_EO_YILI_->clear();
  CMB_EO_YILI_->addItems(DersYillari(*baslangic));
  // Relies on DersYillari putting the wanted year second. Secim reads the school year from this
  // box, so a change in that list's order would change the year declared.
  CMB_EO_YILI_->setCurrentIndex(1);
  yukleniyor_ = false;
  listeYili_ = *baslangic;
  // Declared outside the command because the grid, the month box and the warning are filled from
  // them after it has ended.
  QList<AsgariUcretAyi> aylar;
  QStringList atlanan;
  QList<OgrenciOkulu> okullar;
  BildirgeKomutu::Calistir(QStringLiteral("Frm_EBeyanname_Bordro_3308:OkullariDoldur"), [&] {
    // One call gives the schools, the months for the month box and the names of the schools whose
    // database could not be read.
    okullar = program.okullar(EO_YILI, &aylar, &atlanan);
    mvx::grid::Sheet& t = SPR_BELGE_TURU_3308_->sheet();
    const QList<OgrenciBelgeTuru> belgeler = program.belgeTurleri();
    t.setMaxRows(int(belgeler.size()));
    for (int i = 0; i < belgeler.size(); ++i)
      t.setTexts(i + 1, 1, {QStringLiteral("1"), belgeler[i].kod, belgeler[i].tanimi, belgeler[i].kanunNo});
  }, this);
  // The rows are rebuilt from the data each time, so the ticks here come from each school's own
  // mark and earlier ticks by hand are not carried over.
  mvx::grid::Sheet& s = SPR_KURUM_3308_->sheet();
  s.setMaxRows(0);
  for (const OgrenciOkulu& o : okullar)
    s.setTexts(s.appendRow(), 1, {o.isaretli ? QStringLiteral("1") : QStringLiteral("0"), QString::number(o.no), o.ad, o.sicilNo,
                                  QString::number(o.calismaAraligi)});
  // Without months from the schools the box is left alone, so the fallback in ListeleriYenile can
  // see that it is empty.
  if (!aylar.isEmpty()) AylariDoldur(aylar);
  if (!atlanan.isEmpty()) uyar(QStringLiteral("Şu okulların veritabanı okunamadı, listeye alınmadı:\n\n") + atlanan.join(u'\n'));
}

// Takes a snapshot of the screen and checks nothing; BeyannameHazirla judges whether it is enough.
// Only ticked rows are taken. The 3308 folder is not part of it and is read separately by the
// caller.
BirlesikSecim Frm_EBeyanname_Bordro_3308::Secim() const {
  BirlesikSecim s;
  s.bordro = CHK_BORDRO_->isChecked();
  s.ogrenci = CHK_3308_->isChecked();
  s.dizinBordro = TXT_DIZIN_BORDRO_->text().trimmed();
  const QString ay = CMB_AY_->currentText();
  // "2024/03" gives 2024 and 3; an empty box gives 0 for both.
  s.yil = ay.left(4).toInt();
  s.ay = ay.right(2).toInt();
  s.oncekiAy = CHK_ONCEKI_AY_ADI_CIKSIN_->isChecked();
  // Column 5 counts as set for any text other than "0", so a blank cell also reads as set.
  // KurumlariDoldur therefore writes "0" explicitly.
  const mvx::grid::Sheet& k = SPR_KURUM_BORDRO_->sheet();
  for (int r = 1; r <= k.maxRows(); ++r)
    if (k.text(r, 1).trimmed() == u"1")
      s.kurumlar.append({true, int(k.number(r, 2)), k.text(r, 3), k.text(r, 4), k.text(r, 5) != u"0",
                         int(MGenel::NullToCurrency(k.text(r, 6)).toLongBankers())});
  // The document type is cut to its code, so a choice starting with "01-" becomes "01" and a blank
  // choice stays empty. It is read from the grid, so a type changed by hand goes into the
  // declaration.
  const mvx::grid::Sheet& t = SPR_BELGE_TURU_BORDRO_->sheet();
  for (int r = 1; r <= t.maxRows(); ++r)
    if (t.isTicked(r, 1)) s.turler.append({int(t.number(r, 2)), t.text(r, 3), t.text(r, 4), t.text(r, 5).trimmed().left(2)});
  s.kaynaklar.maas = Chk_Maas_->isChecked();
  s.kaynaklar.ekDers = chk_EkDers_->isChecked();
  s.kaynaklar.kistel = Chk_Kistel_->isChecked();
  s.kaynaklar.fark = chk_Fark_->isChecked();
  s.kaynaklar.fazlaMesai = Chk_FMesai_->isChecked();
  s.kaynaklar.egitimOdenegi = Chk_EOdenegi_->isChecked();
  // These numbers come from the list as it stands now; with "Fark" ticked, BeyannameHazirla
  // replaces them with those of the declaration month.
  for (int i = 0; i < Cmb_Fark_->count(); ++i)
    if (Cmb_Fark_->item(i)->isSelected()) s.kaynaklar.farkNolari.append(genelmodule::FarkAyiNo(Cmb_Fark_->item(i)->text()));
  const mvx::grid::Sheet& b = SPR_BELGE_TURU_3308_->sheet();
  for (int r = 1; r <= b.maxRows(); ++r)
    if (b.isTicked(r, 1)) s.ogrenciBelgeleri.append({b.text(r, 2).trimmed(), b.text(r, 4).trimmed()});
  const mvx::grid::Sheet& o = SPR_KURUM_3308_->sheet();
  for (int r = 1; r <= o.maxRows(); ++r)
    if (o.isTicked(r, 1))
      s.okullar.append({int(o.number(r, 2)), o.text(r, 4), int(MGenel::NullToCurrency(o.text(r, 5)).toLongBankers())});
  // Only the first year of the school year is passed on: a text that begins with 2023 gives 2023,
  // and an empty box gives 0.
  s.egitimYili = CMB_EO_YILI_->currentText().left(4).toInt();
  return s;
}

// Turns the selection into detail rows and sonuc_, then opens the panel. It stops with a warning
// if neither side is ticked, and silently if the command fails or yields no result, so the panel
// is not opened in those cases.
void Frm_EBeyanname_Bordro_3308::BeyannameHazirla() {
  BirlesikSecim s = Secim();
  if (!s.bordro && !s.ogrenci) {
    // Nothing to declare: what is missing is said.
    uyar(QStringLiteral("Beyannameye alınacak bir şey seçilmedi; beyanname hazırlanmadı.\n\"BORDRO ÇIKSIN\" ya da "
                        "\"3308 ÇIKSIN\" kutusunu işaretleyip tekrar deneyiniz."));
    return;
  }
  if (s.bordro && s.kaynaklar.fark) {
    // The difference periods of the declaration month, of every ticked institution, by number.
    const QStringList donemler = FarkDonemleri(s.dizinBordro, s.yil, s.ay, s.kurumlar);
    Cmb_Fark_->clear();
    Cmb_Fark_->addItems(donemler);
    for (int i = 0; i < Cmb_Fark_->count(); ++i) Cmb_Fark_->item(i)->setSelected(true);
    // Secim() ran before the list was refilled, so its numbers belong to the old entries and have
    // to be dropped.
    s.kaynaklar.farkNolari.clear();
    for (const QString& d : donemler) s.kaynaklar.farkNolari.append(genelmodule::FarkAyiNo(d));
  }
  mvx::ui::BusyCursor kum;
  // Stays null when the student side is off or has no folder. The preparation only borrows the
  // pointer for the length of the call; the object goes when this method ends.
  std::unique_ptr<OgrenciProgrami> program;
  if (s.ogrenci && !TXT_DIZIN_3308_->text().trimmed().isEmpty())
    program = std::make_unique<OgrenciProgrami>(TXT_DIZIN_3308_->text().trimmed(), ogrenciAcici);
  if (!BildirgeKomutu::Calistir(QStringLiteral("Frm_EBeyanname_Bordro_3308:BeyannameHazirla"), [&] {
        sonuc_ = Bildirge::BeyannameHazirla(durum().donem, s, SPR_DETAY_->sheet(), program.get());
      }, this))
    return;
  if (!sonuc_) return;
  // The dates are proposals: the user may change them, and the writers read the boxes and not
  // sonuc_.
  TXT_BASLAMA_TARIHI_->setText(sonuc_->baslangic.toString(QStringLiteral("dd.MM.yyyy")));
  TXT_BITIS_TARIHI_->setText(sonuc_->bitis.toString(QStringLiteral("dd.MM.yyyy")));
  CHK_BEYANNAME_DONEMI_->setVisible(sonuc_->beyannameDonemiGoster);
  // A partial result is still shown; the user is first told which institutions and schools were
  // left out.
  if (!sonuc_->atlananlar.isEmpty())
    uyar(QStringLiteral("Şu kurum ve okullar bildirgeye alınamadı:\n\n") + sonuc_->atlananlar.join(u'\n'));
  mvx::ui::showPanel(FRA_DETAY_, CHK_3308_);
}

// Collected afresh at each writing, so a changed date or document nature applies without preparing
// the list again.
BirlesikYaziBilgileri Frm_EBeyanname_Bordro_3308::yaziBilgileri() const {
  BirlesikYaziBilgileri m;
  const QString ay = CMB_AY_->currentText();
  m.yil = ay.left(4).toInt();
  m.ay = ay.right(2).toInt();
  m.belgeMahiyeti = CMB_BELGE_MAHIYETI_->currentIndex();
  m.baslangic = tarih(TXT_BASLAMA_TARIHI_);
  m.bitis = tarih(TXT_BITIS_TARIHI_);
  // isVisibleTo asks whether the box itself is hidden within the panel, whether or not the panel
  // is on screen at that moment. A tick restored from the settings while the box is hidden must
  // not influence the file.
  m.beyannameDonemi = CHK_BEYANNAME_DONEMI_->isVisibleTo(FRA_DETAY_) && CHK_BEYANNAME_DONEMI_->isChecked();
  m.programYolu = durum().ProgramYolu;
  return m;
}

// Checks the dates and the declaration, builds the XML from the detail sheet and writes it. Both
// dates must be valid because both go into the file name. Returns true only once the file has been
// written.
bool Frm_EBeyanname_Bordro_3308::EBeyannameXMLHazirla() {
  if (!sonuc_) return false;
  const BirlesikYaziBilgileri m = yaziBilgileri();
  if (!m.baslangic.isValid() || !m.bitis.isValid()) {
    uyar(QStringLiteral("Başlangıç ve bitiş tarihini gün.ay.yıl olarak giriniz."));
    return false;
  }
  // A returned value means refusal and carries the message to show; an empty one lets the writing
  // go on. The first flag is true here and false in the text writer, the only difference between
  // the two checks.
  if (const auto red = MuhsgkDenetle(sonuc_->beyanname, m.ay, true, true, SPR_DETAY_->sheet(), Detay::KurumSicilNo,
                                     Detay::KurumKodu)) {
    uyar(red->mesaj, red->baslik);
    return false;
  }
  // Filled inside the command but needed after it, for the closing message.
  QString yol;
  if (!BildirgeKomutu::Calistir(QStringLiteral("XML Beyanname Hazırla"), [&] {
        const QByteArray bytes = BirlesikXmlOlustur(SPR_DETAY_->sheet(), sonuc_->beyanname, m);
        yol = MuhsgkXmlYolu(sonuc_->beyanname, m.baslangic, m.bitis);
        QString hata;
        // Throwing makes the command fail, so the method returns false and the completion message
        // is not shown for a file that was not written.
        if (!mvx::io::writeFileAtomically(yol, bytes, &hata)) throw IsHatasi(hata, QStringLiteral("XML Beyanname Hazırla"));
      }, this))
    return false;
  mvx::ui::showMessage({MuhsgkXmlTamamMesaji(yol), QStringLiteral("Açıklama"), Icon::Information, Buttons::Ok, Answer::Ok}, this);
  return true;
}

// The text counterpart of the XML writer, with the same order of checks. Only the start date is
// required here; an end date that is missing or incomplete does not stop it.
bool Frm_EBeyanname_Bordro_3308::EBEYANNAME_TXT_OLUSTUR() {
  if (!sonuc_) return false;
  const BirlesikYaziBilgileri m = yaziBilgileri();
  if (!m.baslangic.isValid()) {
    uyar(QStringLiteral("Başlangıç tarihini gün.ay.yıl olarak giriniz."));
    return false;
  }
  if (const auto red = MuhsgkDenetle(sonuc_->beyanname, m.ay, false, true, SPR_DETAY_->sheet(), Detay::KurumSicilNo,
                                     Detay::KurumKodu)) {
    uyar(red->mesaj, red->baslik);
    return false;
  }
  // Unlike the XML path, this one is derived from the collected values alone and needs nothing
  // from sonuc_.
  const QString yol = BirlesikTxtYolu(m);
  if (!BildirgeKomutu::Calistir(QStringLiteral("EBEYANNAME_TXT_OLUSTUR"), [&] {
        const QByteArray bytes = BirlesikTxtOlustur(SPR_DETAY_->sheet(), sonuc_->beyanname, m);
        QString hata;
        if (!mvx::io::writeFileAtomically(yol, bytes, &hata)) throw IsHatasi(hata, QStringLiteral("EBEYANNAME_TXT_OLUSTUR"));
      }, this))
    return false;
  mvx::ui::showMessage({MuhsgkTxtTamamMesaji(yol), QStringLiteral("Açıklama"), Icon::Information, Buttons::Ok, Answer::Ok}, this);
  return true;
}
