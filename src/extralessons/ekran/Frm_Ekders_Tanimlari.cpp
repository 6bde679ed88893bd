/*
 * Lets a user maintain the extra-lesson kinds of the working month, their order, which are in use,
 * and the month's period and calculation settings. EkdersTanimlariniListele reads the month into
 * ay_ and fills the grid and fields from it; the other methods work on that copy until the list is
 * read again. Changes take two paths: a single kind is stored at once from the edit panel, while
 * order, ticks and period settings wait in the widgets until EkdersleriKaydet gathers them.
 * Database work runs through komutlar_, whose false result makes the caller stop before it touches
 * the screen. While code writes to the grid, yukleniyor_ must be true, or the grid's signals would
 * be taken for the user's edits.
 */
#include "extralessons/ekran/Frm_Ekders_Tanimlari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/CakismaSorusu.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/WindowPlacement.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using namespace Module_EkDers;

namespace {

const QString kDikkat = QStringLiteral("DİKKAT");

// Writes an amount without trailing zeros. With four decimals, "12,5000" becomes "12,5" and
// "12,0000" first becomes "12," and then "12". Zero is answered beforehand.
QString sayiMetni(const Para& p) {
  if (p.isZero()) return QStringLiteral("0");
  QString t = p.toRegionalText(4, false);
  while (t.endsWith(u'0')) t.chop(1);
  // The stripping of zeros stops at the comma, so zeros of the whole part survive: "100,0000" ends
  // as "100" and not as "1".
  if (t.endsWith(u',')) t.chop(1);
  return t;
}

// Builds a question whose default answer is No, so a careless Enter changes nothing. Callers go on
// only with Yes, which makes No and Cancel equal.
mvx::ui::MessageRequest soru(const QString& metin) {
  mvx::ui::MessageRequest r;
  r.text = metin;
  r.title = kDikkat;
  r.icon = mvx::ui::Icon::Question;
  r.buttons = mvx::ui::Buttons::YesNoCancel;
  r.defaultAnswer = mvx::ui::Answer::No;
  return r;
}

}  // namespace

// Without a parent the window belongs to istek.sahip. Widgets are built first, then the grid's
// columns, then the signals, and the list is loaded last, because loading writes to nearly all of
// these widgets and needs davranis_.
Frm_Ekders_Tanimlari::Frm_Ekders_Tanimlari(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), istek_(istek), komutlar_(this) {
  setObjectName(kAd);
  setWindowTitle(QStringLiteral("EKDERS TANIMLARI"));
  SSTab_AY_ADI = new QTabWidget(this);
  SSTab_AY_ADI->setObjectName(QStringLiteral("SSTab_AY_ADI"));
  FRA_EKDERSLER = new QWidget(SSTab_AY_ADI);
  FRA_EKDERSLER->setObjectName(QStringLiteral("FRA_EKDERSLER"));
  SSTab_AY_ADI->addTab(FRA_EKDERSLER, Module_Ortak::AyAdiGetir(durum().AktifAy));
  auto* liste = new QVBoxLayout(FRA_EKDERSLER);
  auto* izgaraSatiri = new QHBoxLayout;
  SPR_EKDERSLER = new GridView(FRA_EKDERSLER);
  SPR_EKDERSLER->setObjectName(QStringLiteral("SPR_EKDERSLER"));
  SPR_EKDERSLER->setVisibleRowsHint(10);
  SPR_EKDERSLER->setMinimumHeight(SPR_EKDERSLER->fontMetrics().height() * 14);
  izgaraSatiri->addWidget(SPR_EKDERSLER, 1);
  auto* oklar = new QVBoxLayout;
  auto* yukari = mvx::ui::namedButton(FRA_EKDERSLER, QStringLiteral("UpDown1_Yukari"), QStringLiteral("▲"));
  auto* asagi = mvx::ui::namedButton(FRA_EKDERSLER, QStringLiteral("UpDown1_Asagi"), QStringLiteral("▼"));
  yukari->setToolTip(QStringLiteral("Yukarı taşı"));
  asagi->setToolTip(QStringLiteral("Aşağı taşı"));
  oklar->addStretch(1);
  oklar->addWidget(yukari);
  oklar->addWidget(asagi);
  oklar->addStretch(1);
  izgaraSatiri->addLayout(oklar);
  liste->addLayout(izgaraSatiri, 1);
  auto* Label2 = new QLabel(QStringLiteral("DYK İŞARETİ VARSA SAAT ÜCRETİ , GİRİLEN PUAN 2 İLE ÇARPILARAK BULUNUR. "
                                           "EDG : EĞİTİME DESTEK GÖREVİ"),
                            FRA_EKDERSLER);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  liste->addWidget(Label2);

  auto* donem = new QGroupBox(QStringLiteral("EK DERS SAATLERİ GİRİŞİ İÇİN"), FRA_EKDERSLER);
  donem->setObjectName(QStringLiteral("FRA_DONEM"));
  auto* dg = new QGridLayout(donem);
  TXT_BASLAMA_TARIHI = new mvx::ui::DatePicker(donem);
  TXT_BASLAMA_TARIHI->setObjectName(QStringLiteral("TXT_BASLAMA_TARIHI"));
  TXT_BITIS_TARIHI = new mvx::ui::DatePicker(donem);
  TXT_BITIS_TARIHI->setObjectName(QStringLiteral("TXT_BITIS_TARIHI"));
  auto* lBas = new QLabel(QStringLiteral(" Dönem Başlangıç Tarihi"), donem);
  lBas->setBuddy(TXT_BASLAMA_TARIHI);
  auto* lBit = new QLabel(QStringLiteral(" Dönem Bitiş Tarihi"), donem);
  lBit->setBuddy(TXT_BITIS_TARIHI);
  dg->addWidget(lBas, 0, 0);
  dg->addWidget(TXT_BASLAMA_TARIHI, 0, 1);
  dg->addWidget(lBit, 1, 0);
  dg->addWidget(TXT_BITIS_TARIHI, 1, 1);
  CHK_HESAPLAMA_AYRI_AYRI = new QCheckBox(donem);
  CHK_HESAPLAMA_AYRI_AYRI->setObjectName(QStringLiteral("CHK_HESAPLAMA_AYRI_AYRI"));
  dg->addWidget(CHK_HESAPLAMA_AYRI_AYRI, 2, 0, 1, 2, Qt::AlignLeft);
  auto* yontem = new QGroupBox(QStringLiteral("Ek Ders Hesaplama Yöntemi"), donem);
  yontem->setObjectName(QStringLiteral("FRA_HESAPLAMA"));
  auto* yd = new QVBoxLayout(yontem);
  OPT_HESAPLAMA_0 = new QRadioButton(
      QStringLiteral("Ekdersler Ayrı Ayrı Hesaplanarak Toplansın Ve Toplam Ücret Bulunduktan Sonra Yuvarlansın"), yontem);
  OPT_HESAPLAMA_0->setObjectName(QStringLiteral("OPT_HESAPLAMA_0"));
  OPT_HESAPLAMA_1 =
      new QRadioButton(QStringLiteral("Her Ekders Ayrı Ayrı Hesaplanarak Yuvarlansın Ve Toplam Ücret Bulunsun"), yontem);
  OPT_HESAPLAMA_1->setObjectName(QStringLiteral("OPT_HESAPLAMA_1"));
  yd->addWidget(OPT_HESAPLAMA_0, 0, Qt::AlignLeft);
  yd->addWidget(OPT_HESAPLAMA_1, 0, Qt::AlignLeft);
  dg->addWidget(yontem, 0, 2, 3, 1);
  auto* edg = new QGroupBox(QStringLiteral("Ücretli Per. EĞİT.DES.GÖR."), donem);
  edg->setObjectName(QStringLiteral("FRA_EDG"));
  auto* ed = new QGridLayout(edg);
  OPT_EDG_HESAPLAMA_0 = new QRadioButton(QStringLiteral("Haftalık Hesapla"), edg);
  OPT_EDG_HESAPLAMA_0->setObjectName(QStringLiteral("OPT_EDG_HESAPLAMA_0"));
  OPT_EDG_HESAPLAMA_1 = new QRadioButton(QStringLiteral("Aylık Hesapla"), edg);
  OPT_EDG_HESAPLAMA_1->setObjectName(QStringLiteral("OPT_EDG_HESAPLAMA_1"));
  TXT_EDG_SAAT = new QLineEdit(edg);
  TXT_EDG_SAAT->setObjectName(QStringLiteral("TXT_EDG_SAAT"));
  // The validator limits the typing to three digits, which still lets 999 or an empty text
  // through; EkdersleriKaydet checks the real range of 0 to 255.
  TXT_EDG_SAAT->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), TXT_EDG_SAAT));
  TXT_EDG_SAAT->setAlignment(Qt::AlignRight);
  TXT_EDG_SAAT->setMaximumWidth(TXT_EDG_SAAT->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
  auto* lSaat = new QLabel(QStringLiteral("Hesaplama Saati"), edg);
  lSaat->setBuddy(TXT_EDG_SAAT);
  ed->addWidget(OPT_EDG_HESAPLAMA_0, 0, 0, 1, 2, Qt::AlignLeft);
  ed->addWidget(OPT_EDG_HESAPLAMA_1, 1, 0, 1, 2, Qt::AlignLeft);
  ed->addWidget(lSaat, 2, 0);
  ed->addWidget(TXT_EDG_SAAT, 2, 1);
  dg->addWidget(edg, 0, 3, 3, 1);
  liste->addWidget(donem);

  CHK_TUM_KURUMLAR_DONEM = new QCheckBox(QStringLiteral("Seçilen Dönem Aralığı Tüm Kurumlar İçin Kaydedilsin"), FRA_EKDERSLER);
  CHK_TUM_KURUMLAR_DONEM->setObjectName(QStringLiteral("CHK_TUM_KURUMLAR_DONEM"));
  CHK_TUM_KURUMLAR_AKTIF = new QCheckBox(QStringLiteral("Seçilen Ek Dersler Tüm Kurumlar İçin Kaydedilsin"), FRA_EKDERSLER);
  CHK_TUM_KURUMLAR_AKTIF->setObjectName(QStringLiteral("CHK_TUM_KURUMLAR_AKTIF"));
  liste->addWidget(CHK_TUM_KURUMLAR_DONEM, 0, Qt::AlignLeft);
  liste->addWidget(CHK_TUM_KURUMLAR_AKTIF, 0, Qt::AlignLeft);
  auto* dugmeler = new QHBoxLayout;
  auto* yeni = mvx::ui::namedButton(FRA_EKDERSLER, QStringLiteral("CMD_YENI_EKDERS_BILGISI"), QStringLiteral("Yeni Ekders Bilgisi"));
  auto* duzenle = mvx::ui::namedButton(FRA_EKDERSLER, QStringLiteral("CMD_EKDERS_BILGILERI_DUZENLE"),
                                       QStringLiteral("EKDERS BİLGİSİNİ DÜZENLE"));
  auto* iptal = mvx::ui::namedButton(FRA_EKDERSLER, QStringLiteral("CMD_IPTAL"), QStringLiteral("EK DERSİ İPTAL ET"));
  auto* kaydet = mvx::ui::namedButton(FRA_EKDERSLER, QStringLiteral("CMD_EKDERSLERI_KAYDET"), QStringLiteral("KAYDET"));
  CMD_VARSAYILANLAR =
      mvx::ui::namedButton(FRA_EKDERSLER, QStringLiteral("CMD_VARSAYILANLAR"), QStringLiteral("STANDART TANIMLARI YÜKLE"));
  for (QPushButton* b : {yeni, duzenle, iptal, kaydet, CMD_VARSAYILANLAR}) dugmeler->addWidget(b);
  liste->addLayout(dugmeler);
  // The exit button is a child of the dialog and not of FRA_EKDERSLER, so it stays usable while an
  // open panel has the list disabled.
  auto* cikis = mvx::ui::namedButton(this, QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(SSTab_AY_ADI, 1);
  ana->addWidget(cikis, 0, Qt::AlignRight);

  // The edit panel.
  FRA_EKDERS_BILGISI = new QWidget(this);
  // The panel hangs on the dialog itself. paneliAc disables FRA_EKDERSLER, and Qt disables a
  // widget's children with it, so a panel placed inside would be dead as soon as it opened. The
  // same holds for FRA_STD.
  FRA_EKDERS_BILGISI->setObjectName(QStringLiteral("FRA_EKDERS_BILGISI"));
  mvx::ui::makePanel(FRA_EKDERS_BILGISI, QStringLiteral("EK DERS BİLGİSİ"), false);
  auto* pd = new QVBoxLayout(FRA_EKDERS_BILGISI);
  LBL_BASLIK = new QLabel(FRA_EKDERS_BILGISI);
  LBL_BASLIK->setObjectName(QStringLiteral("LBL_BASLIK"));
  pd->addWidget(LBL_BASLIK);
  SSTab_EKDERS_ADI = new QTabWidget(FRA_EKDERS_BILGISI);
  SSTab_EKDERS_ADI->setObjectName(QStringLiteral("SSTab_EKDERS_ADI"));
  auto* sayfa = new QWidget(SSTab_EKDERS_ADI);
  SSTab_EKDERS_ADI->addTab(sayfa, QString());
  pd->addWidget(SSTab_EKDERS_ADI);
  auto* pg = new QGridLayout(sayfa);
  int satir = 0;
  // Adds a labelled line edit on the next free row of the panel and moves satir on. The rows
  // therefore follow the order of the calls: TXT_KODU gets row 0, TXT_SIRA row 1, and so on. A
  // caller that must change the label later passes etiketi to receive it.
  const auto kutu = [&](const char* ad, const char* baslik, int uzunluk, QLabel** etiketi = nullptr) {
    auto* k = new QLineEdit(sayfa);
    k->setObjectName(QString::fromLatin1(ad));
    k->setMaxLength(uzunluk);
    auto* e = new QLabel(QString::fromUtf8(baslik), sayfa);
    e->setBuddy(k);
    if (etiketi) *etiketi = e;
    pg->addWidget(e, satir, 0);
    pg->addWidget(k, satir, 1);
    ++satir;
    return k;
  };
  TXT_KODU = kutu("TXT_KODU", " Kodu", 3);
  TXT_KODU->setReadOnly(true);
  TXT_SIRA = kutu("TXT_SIRA", " Sıra", 3);
  TXT_SIRA->setReadOnly(true);
  TXT_TANIMI = kutu("TXT_TANIMI", " Tanımı", 100);
  TXT_TANIMI->setMinimumWidth(TXT_TANIMI->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
  TXT_KISA_TANIMI = kutu("TXT_KISA_TANIMI", " Kısa Tanımı", 20);
  CMB_TIPI = new QComboBox(sayfa);
  CMB_TIPI->setObjectName(QStringLiteral("CMB_TIPI"));
  CMB_TIPI->addItems({QStringLiteral("Puan"), QStringLiteral("Tutar")});
  auto* lTip = new QLabel(QStringLiteral(" Tipi"), sayfa);
  lTip->setBuddy(CMB_TIPI);
  pg->addWidget(lTip, satir, 0);
  pg->addWidget(CMB_TIPI, satir, 1, Qt::AlignLeft);
  // The combo box is not made by kutu, so the row counter is moved by hand; otherwise TXT_DEGERI
  // would land on the same row.
  ++satir;
  // The label is kept because its text follows the chosen type. It starts as " Puanı", which
  // matches index 0 of CMB_TIPI, so no signal is needed to set it at first.
  TXT_DEGERI = kutu("TXT_DEGERI", " Puanı", 14, &LBL_DEGERI);
  LBL_DEGERI->setObjectName(QStringLiteral("LBL_DEGERI"));
  TXT_MASTER_ORANI = kutu("TXT_MASTER_ORANI", " Master Oranı", 8);
  TXT_DOKTORA_ORANI = kutu("TXT_DOKTORA_ORANI", " Doktora Oranı", 8);
  TXT_KBS_KODU = kutu("TXT_KBS_KODU", " KBS Kodu", 3);
  // This only keeps letters and signs out. A text such as "1,,2" still passes, so the raw text
  // goes to TanimDenetle, which decides whether it is accepted.
  const QRegularExpression sayisal(QStringLiteral("[0-9.,]*"));
  for (QLineEdit* k : {TXT_DEGERI, TXT_MASTER_ORANI, TXT_DOKTORA_ORANI}) {
    k->setValidator(new QRegularExpressionValidator(sayisal, k));
    k->setAlignment(Qt::AlignRight);
  }
  // Puts a check box across both columns on the next row, using the same counter as kutu, so the
  // boxes continue below the last line edit.
  const auto isaret = [&](const char* ad, const char* yazi) {
    auto* c = new QCheckBox(QString::fromUtf8(yazi), sayfa);
    c->setObjectName(QString::fromLatin1(ad));
    pg->addWidget(c, satir++, 0, 1, 2, Qt::AlignLeft);
    return c;
  };
  CHK_DYK = isaret("CHK_DYK", "(DYK) Destekleme Ve Yetiştirme Kursu");
  CHK_EKDERS_AKTIF = isaret("CHK_EKDERS_AKTIF", "Aktif Olsun");
  CHK_YUZYUZE = isaret("CHK_YUZYUZE", "Yüz Yüze Eğitim");
  CHK_EDG = isaret("CHK_EDG", "(EDG) Eğitime Destek Görevi");
  auto* panelDugmeleri = new QHBoxLayout;
  auto* panelKaydet = mvx::ui::namedButton(FRA_EKDERS_BILGISI, QStringLiteral("CMD_KAYDET"), QStringLiteral("KAYDET"));
  auto* panelKapat = mvx::ui::namedButton(FRA_EKDERS_BILGISI, QStringLiteral("CMD_KAPAT"), QStringLiteral("KAPAT"));
  panelDugmeleri->addStretch(1);
  panelDugmeleri->addWidget(panelKaydet);
  panelDugmeleri->addWidget(panelKapat);
  pd->addLayout(panelDugmeleri);

  // The standard-load panel.
  FRA_STD = new QWidget(this);
  FRA_STD->setObjectName(QStringLiteral("FRA_STD"));
  mvx::ui::makePanel(FRA_STD, QStringLiteral("STANDART EK DERS TANIMLARI YÜKLEME"), false);
  auto* sd = new QGridLayout(FRA_STD);
  OPT_DETAY_1 = new QRadioButton(QStringLiteral("Detaylı Ek Ders Tanımları (KBS'ye Göre)"), FRA_STD);
  OPT_DETAY_1->setObjectName(QStringLiteral("OPT_DETAY_1"));
  OPT_DETAY_0 = new QRadioButton(QStringLiteral("Detaysız Ek Ders Tanımları (6 Ek Ders)"), FRA_STD);
  OPT_DETAY_0->setObjectName(QStringLiteral("OPT_DETAY_0"));
  OPT_DETAY_1->setChecked(true);
  sd->addWidget(OPT_DETAY_1, 0, 0, 1, 2, Qt::AlignLeft);
  sd->addWidget(OPT_DETAY_0, 1, 0, 1, 2, Qt::AlignLeft);
  // Here the row is given by the caller: the two options take rows 0 and 1, these read-only boxes
  // rows 2 to 4 and the buttons row 5.
  const auto stdKutu = [&](const char* ad, const char* baslik, int s) {
    auto* k = new QLineEdit(FRA_STD);
    k->setObjectName(QString::fromLatin1(ad));
    k->setReadOnly(true);
    k->setMinimumWidth(k->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 26);
    auto* e = new QLabel(QString::fromUtf8(baslik), FRA_STD);
    e->setBuddy(k);
    sd->addWidget(e, s, 0);
    sd->addWidget(k, s, 1);
    return k;
  };
  TXT_STD_HESAP = stdKutu("TXT_STD_HESAP", "Ek Ders Hesapları Kullanan Kurumlar", 2);
  TXT_STD_HAFTALIK = stdKutu("TXT_STD_HAFTALIK", "Ek Ders Haftalık Program Kurumlar", 3);
  TXT_STD_ACIKLAMA = stdKutu("TXT_STD_ACIKLAMA", "Açıklama", 4);
  CMD_STD_YUKLE = mvx::ui::namedButton(FRA_STD, QStringLiteral("CMD_STD_YUKLE"), QStringLiteral("STANDART TANIMLARI YÜKLE"));
  auto* stdKapat = mvx::ui::namedButton(FRA_STD, QStringLiteral("CMD_STD_KAPAT"), QStringLiteral("KAPAT"));
  auto* sdd = new QHBoxLayout;
  sdd->addStretch(1);
  sdd->addWidget(CMD_STD_YUKLE);
  sdd->addWidget(stdKapat);
  sd->addLayout(sdd, 5, 0, 1, 2);

  // ---- The grid.
  Sheet& s = SPR_EKDERSLER->sheet();
  // kEdg is the last column, so it also serves as the column count here and in the heading loop.
  s.setMaxCols(kEdg);
  const char* const basliklar[] = {"Kodu",      "Sıra",          "Ekders Tanımı (Uzun)", "Ekders Tanımı (Kısa)", "Tipi",
                                   "Puanı /Tutarı", "Master Oranı", "Doktora Oranı", "Kbs Kodu", "DYK",
                                   "Aktif",     "Yüz Yüze",      "EDG"};
  // Columns count from 1 and the array from 0, so column 1 takes basliklar[0]. The headings must
  // stay in the order of the column constants, one for each column up to kEdg.
  for (int c = 1; c <= kEdg; ++c) s.setText(0, c, QString::fromUtf8(basliklar[c - 1]));
  s.setFormat(CellRange::column(kAktif), CellFormat::check());
  // The order matters: everything is locked first, then the tick column alone is opened for users
  // with the write right. Other values are changed through the edit panel.
  s.setLocked(CellRange::all(), true);
  s.setLocked(CellRange::column(kAktif), !istek_.haklar.yazma);
  for (int c : {kKodu, kSira, kDegeri, kMaster, kDoktora, kDyk, kYuzYuze, kEdg})
    s.setFormat(CellRange::column(c), CellFormat::staticText().aligned(Qt::AlignRight | Qt::AlignVCenter));
  s.setFormat(CellRange::column(kAktif), CellFormat::check());

  // ---- Behaviour.
  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(istek_.haklar.yazma);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  // FormBehavior gets the same save as the KAYDET button. The false result tells it that the list
  // was not stored, for example after a refused date or an answer other than Yes.
  davranis_->setSaveHandler([this] { return EkdersleriKaydet(); });
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  // Only the period and calculation fields are tracked. Grid ticks and row moves report themselves
  // with setChanged, and the edit panel's fields are left out because EkdersBilgisiKaydet stores
  // them separately.
  davranis_->trackChanges(TXT_BASLAMA_TARIHI);
  davranis_->trackChanges(TXT_BITIS_TARIHI);
  for (QWidget* w : std::initializer_list<QWidget*>{CHK_HESAPLAMA_AYRI_AYRI, OPT_HESAPLAMA_0, OPT_HESAPLAMA_1,
                                                    OPT_EDG_HESAPLAMA_0, OPT_EDG_HESAPLAMA_1, TXT_EDG_SAAT})
    davranis_->trackChanges(w);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);
  connect(yeni, &QPushButton::clicked, this, [this] { paneliAc(true); });
  connect(duzenle, &QPushButton::clicked, this, [this] { paneliAc(false); });
  connect(iptal, &QPushButton::clicked, this, &Frm_Ekders_Tanimlari::EkdersIptalEt);
  // The list is read again only after a successful save; after a refusal the user's ticks, order
  // and typed values stay on the screen to be corrected.
  connect(kaydet, &QPushButton::clicked, this, [this] {
    if (EkdersleriKaydet()) komutlar_.calistir(QStringLiteral("EkdersTanimlariniListele"), [this] { EkdersTanimlariniListele(); });
  });
  connect(CMD_VARSAYILANLAR, &QPushButton::clicked, this, &Frm_Ekders_Tanimlari::StandartTanimlariYukle);
  // Runs the load that the standard panel prepares. The question comes first, then the check of
  // the write right, and only then the write. If the command fails, the panel stays open and the
  // list is not read again.
  connect(CMD_STD_YUKLE, &QPushButton::clicked, this, [this] {
    const QString metin = QStringLiteral("VARSAYILANLAR YÜKLENECEKTİR.\n\nGİRDİĞİNİZ FARKLI BİLGİLER VARSA KAYBOLACAKTIR."
                                         "\n\n\n\nYÜKLENEN EK DERSLER TÜM KURUMLAR İÇİN GEÇERLİDİR.\n\nHER KURUM İÇİN, "
                                         "YÜKLENEN EK DERSLERDEN,\n\nO KURUMDA KULLANMAK İSTEDİĞİNİZ EK DERSLERİ "
                                         "SEÇEBİLİRSİNİZ.\n\n\n\nDEVAM EDİLSİN Mİ ?");
    if (mvx::ui::showMessage(soru(metin), this) != mvx::ui::Answer::Yes) return;
    if (!davranis_->requireWriteRight()) return;
    int tur = 0;
    {
      // The inner block ends the busy cursor before the closing message, so the user does not meet
      // a wait cursor on a window that expects an answer.
      mvx::ui::BusyCursor bekle;
      if (!komutlar_.calistir(QStringLiteral("STANDART EK DERS YÜKLE"), [&] {
            // The full name is needed: inside this class the bare name means the form's own
            // method, which only opens the panel.
            tur = Module_EkDers::StandartTanimlariYukle(durum().donem, OPT_DETAY_1->isChecked());
          }))
        return;
      paneliKapat(FRA_STD);
      komutlar_.calistir(QStringLiteral("EkdersTanimlariniListele"), [this] { EkdersTanimlariniListele(); });
    }
    mvx::ui::info(QStringLiteral("Standart ek ders tanımları yüklendi: %1 ek ders türü. Tanımlar tüm kurumlar için "
                                 "geçerlidir.")
                      .arg(tur),
                  QStringLiteral("Bilgi"), this);
  });
  connect(stdKapat, &QPushButton::clicked, this, [this] { paneliKapat(FRA_STD); });
  connect(panelKaydet, &QPushButton::clicked, this, &Frm_Ekders_Tanimlari::EkdersBilgisiKaydet);
  connect(panelKapat, &QPushButton::clicked, this, [this] { paneliKapat(FRA_EKDERS_BILGISI); });
  connect(CMB_TIPI, &QComboBox::currentIndexChanged, this,
          [this](int i) { LBL_DEGERI->setText(i == 0 ? QStringLiteral(" Puanı") : QStringLiteral(" Tutarı")); });
  connect(yukari, &QPushButton::clicked, this, [this] { satirTasi(-1); });
  connect(asagi, &QPushButton::clicked, this, [this] { satirTasi(1); });
  // A click on the heading row gives row 0 and is ignored. The click is handled besides leaveCell
  // so that the fields are refreshed even when the row was already the active one.
  connect(SPR_EKDERSLER, &GridView::cellClicked, this, [this](int, int row) {
    if (row > 0) EkdersBilgisiGoster();
  });
  connect(SPR_EKDERSLER, &GridView::cellDoubleClicked, this, [this](int, int row) {
    if (row > 0) paneliAc(false);
  });
  // EkdersBilgisiGoster reads the grid's active row, which may still be the old one while the cell
  // is being left. The queued call runs after the grid has finished moving and so finds the new
  // row.
  connect(SPR_EKDERSLER, &GridView::leaveCell, this, [this](int, int, int, int newRow, bool*) {
    if (!yukleniyor_ && newRow > 0)
      QMetaObject::invokeMethod(this, [this] { EkdersBilgisiGoster(); }, Qt::QueuedConnection);
  });
  // Only ticks set by the user get through: satirYaz and the undo in aktifDegisti also call
  // setTicked, and yukleniyor_ holds those back.
  connect(SPR_EKDERSLER, &GridView::cellChanged, this, [this](int col, int row) {
    if (!yukleniyor_ && col == kAktif) aktifDegisti(row);
  });

  // For month numbers above 12 these buttons are switched off. A double click or the save question
  // does not go through them, which is why paneliAc, EkdersleriKaydet and EkdersIptalEt also test
  // FarkDonemi.
  for (QPushButton* b : {yeni, duzenle, iptal, kaydet, CMD_VARSAYILANLAR}) b->setEnabled(durum().AktifAy <= 12);
  komutlar_.calistir(QStringLiteral("EkdersTanimlariniListele"), [this] { EkdersTanimlariniListele(); });
  davranis_->centerOverMainWindow();
}

// The grid is a child and is destroyed by the QWidget base, after this class's own members are
// gone. Cutting its connections first keeps a late grid signal from running a handler on a
// half-destroyed form.
Frm_Ekders_Tanimlari::~Frm_Ekders_Tanimlari() { SPR_EKDERSLER->disconnect(this); }

// Replaces everything on the screen, including unsaved ticks, order and field values, with what
// TanimAyiniOku returns. It must therefore follow a save or a cancellation, never precede one.
void Frm_Ekders_Tanimlari::EkdersTanimlariniListele() {
  mvx::ui::FormBehavior::LoadingGuard yukle(*davranis_);
  yukleniyor_ = true;
  const int ay = durum().AktifAy;
  ay_ = TanimAyiniOku(durum().donem, istek_.haklar.yazma);
  // The separate calculation is offered only where AyriSecenegi says so. Elsewhere the box is
  // hidden and unticked, and EkdersleriKaydet treats a hidden box as not chosen.
  CHK_HESAPLAMA_AYRI_AYRI->setVisible(ay_.AyriSecenegi);
  CHK_HESAPLAMA_AYRI_AYRI->setText(ay == 1 ? QStringLiteral("Aralık Ve Ocak Ayları Ayrı Ayrı Hesaplansın")
                                           : QStringLiteral("Haziran Ve Temmuz Ayları Ayrı Ayrı Hesaplansı"));
  CHK_HESAPLAMA_AYRI_AYRI->setChecked(ay_.AyriSecenegi && ay_.Donem.HesaplamaAyriAyri == 1);
  TXT_BASLAMA_TARIHI->setDate(ay_.Donem.DonemBaslangicTarihi);
  TXT_BITIS_TARIHI->setDate(ay_.Donem.DonemBitisTarihi);
  (ay_.Donem.EkDersAyriAyriYuvarla ? OPT_HESAPLAMA_1 : OPT_HESAPLAMA_0)->setChecked(true);
  (ay_.Donem.EgitimeDestekGoreviHesapTuru ? OPT_EDG_HESAPLAMA_1 : OPT_EDG_HESAPLAMA_0)->setChecked(true);
  TXT_EDG_SAAT->setText(QString::number(ay_.Donem.EgitimeDestekGoreviSaat));
  Sheet& s = SPR_EKDERSLER->sheet();
  {
    Sheet::UpdateBatch toplu(s);
    // Going down to zero rows first drops the old rows, so a shorter or reordered list leaves
    // nothing of the former one behind.
    s.setMaxRows(0);
    s.setMaxRows(int(ay_.Tanimlar.size()));
    // Tanimlar and Kullaniliyor run in parallel: entry 0 goes to row 1 with tick Kullaniliyor[0].
    // The tick comes from this second list and not from the kind's own Aktif field.
    for (std::size_t i = 0; i < ay_.Tanimlar.size(); ++i) satirYaz(int(i) + 1, ay_.Tanimlar[i], ay_.Kullaniliyor[i]);
  }
  // leaveCell is still held back at this point, so the fields are filled by the direct call to
  // EkdersBilgisiGoster below, once the flag is down.
  if (s.maxRows() > 0) SPR_EKDERSLER->setActiveCell(1, kTanimi);
  yukleniyor_ = false;
  EkdersBilgisiGoster();
  // This comes last because filling the tracked fields above is not a change made by the user; a
  // freshly read list must not lead to a save question.
  davranis_->setChanged(false);
}

// Writes one kind into row r, which must already exist. The caller must hold yukleniyor_ true,
// since an unticked row would otherwise start the usage check in aktifDegisti.
void Frm_Ekders_Tanimlari::satirYaz(int r, const EkDersTanimi& t, bool aktif) {
  Sheet& s = SPR_EKDERSLER->sheet();
  s.setText(r, kKodu, QString::number(t.Kodu));
  s.setText(r, kSira, QString::number(t.Sira));
  s.setText(r, kTanimi, t.Tanimi);
  s.setText(r, kKisa, t.KisaTanimi);
  // Only "P" counts as points; any other type is shown as an amount. EkdersBilgisiGoster uses the
  // same rule for the combo box.
  s.setText(r, kTipi, t.Tipi == QLatin1String("P") ? QStringLiteral("Puan") : QStringLiteral("Tutar"));
  s.setText(r, kDegeri, sayiMetni(t.Degeri));
  s.setText(r, kMaster, sayiMetni(t.Master_Orani));
  s.setText(r, kDoktora, sayiMetni(t.Doktora_Orani));
  s.setText(r, kKbs, t.Kbs_Kodu);
  s.setText(r, kDyk, QString::number(t.DYK));
  s.setTicked(r, kAktif, aktif);
  s.setText(r, kYuzYuze, QString::number(t.YuzYuzeEgitim));
  s.setText(r, kEdg, QString::number(t.EgitimeDestekGorevi));
}

// Finds the kind by the code in the row and not by the row number, because satirTasi swaps rows in
// the sheet only. After row 2 is moved up, row 1 shows a kind that is still the second entry of
// ay_.Tanimlar. An unknown code gives an empty kind.
EkDersTanimi Frm_Ekders_Tanimlari::satirTanimi(int r) const {
  const int kod = SPR_EKDERSLER->sheet().text(r, kKodu).toInt();
  for (const EkDersTanimi& t : ay_.Tanimlar)
    if (t.Kodu == kod) return t;
  return {};
}

// Copies the active row's kind into the edit panel's fields even while the panel is hidden. Other
// methods rely on this: EkdersIptalEt takes the name for its messages from TXT_TANIMI. With no
// valid row the text fields are emptied.
void Frm_Ekders_Tanimlari::EkdersBilgisiGoster() {
  const int r = SPR_EKDERSLER->activeRow();
  if (r < 1 || r > SPR_EKDERSLER->sheet().maxRows()) {
    for (QLineEdit* k : {TXT_KODU, TXT_SIRA, TXT_TANIMI, TXT_KISA_TANIMI, TXT_DEGERI, TXT_MASTER_ORANI, TXT_DOKTORA_ORANI,
                         TXT_KBS_KODU})
      k->clear();
    return;
  }
  const EkDersTanimi t = satirTanimi(r);
  TXT_KODU->setText(QString::number(t.Kodu));
  TXT_SIRA->setText(QString::number(t.Sira));
  TXT_TANIMI->setText(t.Tanimi);
  TXT_KISA_TANIMI->setText(t.KisaTanimi);
  CMB_TIPI->setCurrentIndex(t.Tipi == QLatin1String("P") ? 0 : 1);
  TXT_DEGERI->setText(sayiMetni(t.Degeri));
  TXT_MASTER_ORANI->setText(sayiMetni(t.Master_Orani));
  TXT_DOKTORA_ORANI->setText(sayiMetni(t.Doktora_Orani));
  TXT_KBS_KODU->setText(t.Kbs_Kodu);
  CHK_DYK->setChecked(t.DYK == 1);
  // The tick is read from the grid and not from the kind, so a tick that has been changed but not
  // yet saved appears the same in the panel.
  CHK_EKDERS_AKTIF->setChecked(SPR_EKDERSLER->sheet().isTicked(r, kAktif));
  CHK_YUZYUZE->setChecked(t.YuzYuzeEgitim == 1);
  CHK_EDG->setChecked(t.EgitimeDestekGorevi == 1);
  SSTab_EKDERS_ADI->setTabText(0, t.Tanimi);
  // Keeps the kind exactly as it was shown. EkdersBilgisiKaydet passes it on as the earlier state,
  // against which another user's change can be noticed.
  gosterilen_ = t;
}

// Opens the edit panel, empty for a new kind or filled from the active row. The choice is kept in
// yeni_, because the save button later has to know which of the two it is storing.
void Frm_Ekders_Tanimlari::paneliAc(bool yeni) {
  if (ay_.FarkDonemi) return;
  yeni_ = yeni;
  if (yeni) {
    for (QLineEdit* k : {TXT_KODU, TXT_SIRA, TXT_TANIMI, TXT_KISA_TANIMI, TXT_DEGERI, TXT_MASTER_ORANI, TXT_DOKTORA_ORANI,
                         TXT_KBS_KODU})
      k->clear();
    CMB_TIPI->setCurrentIndex(0);
    for (QCheckBox* c : {CHK_DYK, CHK_EKDERS_AKTIF, CHK_EDG}) c->setChecked(false);
    // A new kind starts as face-to-face teaching, while the other three marks start off.
    CHK_YUZYUZE->setChecked(true);
    LBL_BASLIK->setText(QStringLiteral("YENİ EK DERS EKLEME"));
  } else {
    if (SPR_EKDERSLER->activeRow() < 1) return;
    EkdersBilgisiGoster();
    LBL_BASLIK->setText(QStringLiteral("EK DERS BİLGİSİNİ DÜZENLEME"));
  }
  // With the list disabled the active row cannot change under the open panel, so the fields and
  // gosterilen_ keep belonging to the same kind. paneliKapat turns the list on again.
  FRA_EKDERSLER->setEnabled(false);
  mvx::ui::showPanel(FRA_EKDERS_BILGISI, SPR_EKDERSLER);
  TXT_TANIMI->setFocus();
}

// Serves both panels. Hiding a panel without this method would leave the list disabled.
void Frm_Ekders_Tanimlari::paneliKapat(QWidget* panel) {
  panel->hide();
  FRA_EKDERSLER->setEnabled(true);
}

// Stores the kind in the edit panel at once, without waiting for the list save. The raw field
// texts go through TanimDenetle, the checked kind goes to TanimKaydet, and the stored result is
// then written into the grid and ay_. After a refusal or a failed command the panel stays open
// with the typed values.
void Frm_Ekders_Tanimlari::EkdersBilgisiKaydet() {
  if (!davranis_->requireWriteRight()) return;
  TanimGirdisi g;
  // An empty code marks a new kind. Its order is empty too, since paneliAc cleared TXT_SIRA and
  // the field is read-only.
  g.Kodu = yeni_ ? QString() : TXT_KODU->text();
  g.Sira = TXT_SIRA->text();
  g.Tanimi = TXT_TANIMI->text();
  g.KisaTanimi = TXT_KISA_TANIMI->text();
  g.Tipi = CMB_TIPI->currentText();
  g.Degeri = TXT_DEGERI->text();
  g.Master_Orani = TXT_MASTER_ORANI->text();
  g.Doktora_Orani = TXT_DOKTORA_ORANI->text();
  g.Kbs_Kodu = TXT_KBS_KODU->text();
  g.DYK = CHK_DYK->isChecked();
  g.Aktif = CHK_EKDERS_AKTIF->isChecked();
  g.YuzYuzeEgitim = CHK_YUZYUZE->isChecked();
  g.EgitimeDestekGorevi = CHK_EDG->isChecked();
  EkDersTanimi t;
  // The method fills t and returns the reason for a refusal; an empty text means that t may be
  // used.
  const QString hata = TanimDenetle(g, t);
  if (!hata.isEmpty()) {
    mvx::ui::warning(hata, QStringLiteral("UYARI"), this);
    return;
  }
  std::optional<EkDersTanimi> kayitli;
  // A new kind has no earlier state to compare with, so nothing is passed for it.
  const std::optional<EkDersTanimi> onceki = yeni_ ? std::nullopt : gosterilen_;
  if (!komutlar_.calistir(QStringLiteral("EKDERS_BILGISI_KAYDET"),
                          [&] { kayitli = TanimKaydet(durum().donem, t, onceki, Cakisma::EkranSorusu(this)); }))
    return;
  paneliKapat(FRA_EKDERS_BILGISI);
  if (!kayitli) {  // another user's change was kept
    komutlar_.calistir(QStringLiteral("EkdersTanimlariniListele"), [this] { EkdersTanimlariniListele(); });
    return;
  }
  // The grid keeps its unsaved order and ticks: the kind's row is written in place (a new one
  // is appended); the tick follows "Aktif Olsun" and is stored by the list save.
  yukleniyor_ = true;
  Sheet& s = SPR_EKDERSLER->sheet();
  // Sheet rows start at 1, so 0 can stand for "not found" and leads to a new row at the end.
  int r = 0;
  for (int i = 1; i <= s.maxRows(); ++i)
    if (s.text(i, kKodu).toInt() == kayitli->Kodu) r = i;
  if (r == 0) r = s.appendRow();
  bool bulundu = false;
  for (EkDersTanimi& x : ay_.Tanimlar)
    if (x.Kodu == kayitli->Kodu) {
      x = *kayitli;
      bulundu = true;
    }
  // A new kind must also enter ay_.Tanimlar, or satirTanimi would find no match for its row and
  // show an empty kind.
  if (!bulundu) ay_.Tanimlar.push_back(*kayitli);
  // The old tick has to be read before satirYaz overwrites it. Only a difference marks the list as
  // changed: a renamed kind whose tick stays the same leaves nothing for the list save.
  const bool aktifOnce = s.isTicked(r, kAktif);
  satirYaz(r, *kayitli, kayitli->Aktif == 1);
  if (aktifOnce != (kayitli->Aktif == 1)) davranis_->setChanged(true);
  yukleniyor_ = false;
  // The stored row is made active first because EkdersBilgisiGoster shows whichever row is active,
  // and it also renews gosterilen_ for the next edit.
  SPR_EKDERSLER->setActiveCell(r, kTanimi);
  EkdersBilgisiGoster();
  yeni_ = false;
}

// Reacts to a tick changed by the user. Setting a tick is accepted directly; removing one first
// asks KullanimBul whether the kind is in use, and if so the tick is put back and the user is
// told. Accepted changes are stored only by EkdersleriKaydet.
void Frm_Ekders_Tanimlari::aktifDegisti(int r) {
  Sheet& s = SPR_EKDERSLER->sheet();
  if (s.isTicked(r, kAktif)) {
    davranis_->setChanged(true);
    return;
  }
  Kullanim k;
  const int kod = s.text(r, kKodu).toInt();
  if (!komutlar_.calistir(QStringLiteral("EkdersKullanimiBul"), [&] { k = KullanimBul(durum().donem, kod); })) return;
  if (k.var()) {
    // Putting the tick back raises cellChanged again. The flag keeps that from coming back here
    // and marking the list as changed.
    yukleniyor_ = true;
    s.setTicked(r, kAktif, true);
    yukleniyor_ = false;
    mvx::ui::showMessage({KullanimMesaji(s.text(r, kTanimi), k, false), QString(), mvx::ui::Icon::Warning,
                          mvx::ui::Buttons::Ok, mvx::ui::Answer::Ok},
                         this);
    return;
  }
  davranis_->setChanged(true);
}

// Moves the active row by adim, -1 up or 1 down, by swapping it with its neighbour. A move past
// either end is ignored: row 1 with -1 gives target 0. Only the sheet changes; the new order is
// stored when EkdersleriKaydet reads the rows.
void Frm_Ekders_Tanimlari::satirTasi(int adim) {
  const int r = SPR_EKDERSLER->activeRow();
  Sheet& s = SPR_EKDERSLER->sheet();
  const int hedef = r + adim;
  if (r < 1 || hedef < 1 || hedef > s.maxRows()) return;
  yukleniyor_ = true;
  s.swapRows(r, hedef);
  yukleniyor_ = false;
  // The active cell follows the moved row, so pressing the arrow repeatedly carries the same kind
  // further.
  SPR_EKDERSLER->setActiveCell(hedef, SPR_EKDERSLER->activeCol());
  davranis_->setChanged(true);
}

// Collects order, ticks and period settings, checks them and stores them with ListeyiKaydet. Each
// check returns false before anything is written, so a refused value leaves the stored data as it
// was.
bool Frm_Ekders_Tanimlari::EkdersleriKaydet() {
  if (ay_.FarkDonemi || !davranis_->requireWriteRight()) return false;
  // Ends an open cell edit before the cells are read.
  SPR_EKDERSLER->setEditMode(false);
  ListeKaydi k;
  const Sheet& s = SPR_EKDERSLER->sheet();
  for (int r = 1; r <= s.maxRows(); ++r) {
    // The position in Kodlar carries the order, and AktifKodlar holds the ticked ones among them.
    // Rows with codes 5, 2 and 9, where 2 is not ticked, give 5, 2, 9 and 5, 9.
    k.Kodlar.push_back(s.text(r, kKodu).toInt());
    if (s.isTicked(r, kAktif)) k.AktifKodlar.push_back(s.text(r, kKodu).toInt());
  }
  k.Donem.DonemBaslangicTarihi = TXT_BASLAMA_TARIHI->date();
  k.Donem.DonemBitisTarihi = TXT_BITIS_TARIHI->date();
  if (k.Donem.DonemBitisTarihi < k.Donem.DonemBaslangicTarihi) {
    mvx::ui::warning(QStringLiteral("Dönem bitiş tarihi başlangıç tarihinden önce olamaz."), QStringLiteral("UYARI"), this);
    return false;
  }
  // Both end days count, hence the + 1: from the 1st to the 31st daysTo gives 30, but the period
  // has 31 days. Equal dates make a period of one day.
  if (k.Donem.DonemBaslangicTarihi.daysTo(k.Donem.DonemBitisTarihi) + 1 > kEnFazlaGunSayisi) {
    mvx::ui::warning(QStringLiteral("Ek ders dönemi en fazla %1 gün olabilir.").arg(kEnFazlaGunSayisi),
                     QStringLiteral("UYARI"), this);
    return false;
  }
  bool ok = false;
  const int saat = TXT_EDG_SAAT->text().trimmed().toInt(&ok);
  // An empty field fails the conversion and is refused as well. The upper limit of 255 is what the
  // quint8 below can hold; 300 would otherwise be stored as 44.
  if (!ok || saat < 0 || saat > 255) {
    mvx::ui::warning(QStringLiteral("Hesaplama saati 0 ile 255 arasında bir sayı olmalıdır."), QStringLiteral("UYARI"), this);
    return false;
  }
  k.Donem.EgitimeDestekGoreviSaat = quint8(saat);
  k.Donem.HesaplamaAyriAyri = CHK_HESAPLAMA_AYRI_AYRI->isVisible() && CHK_HESAPLAMA_AYRI_AYRI->isChecked();
  k.Donem.EkDersAyriAyriYuvarla = OPT_HESAPLAMA_1->isChecked();
  k.Donem.EgitimeDestekGoreviHesapTuru = OPT_EDG_HESAPLAMA_1->isChecked();
  k.TumKurumlarDonem = CHK_TUM_KURUMLAR_DONEM->isChecked();
  k.TumKurumlarAktif = CHK_TUM_KURUMLAR_AKTIF->isChecked();
  // Saving for all institutions reaches beyond the current one, so the user first sees how many
  // are affected and must answer Yes.
  if (k.TumKurumlarDonem || k.TumKurumlarAktif) {
    int n = 0;
    komutlar_.calistir(QStringLiteral("EkdersleriKaydet"), [&] { n = int(Kurumlar(durum().donem, true).size()); });
    const QString metin = QStringLiteral("Seçilen bilgiler %1 kurum için kaydedilecektir.\n\nDEVAM EDİLSİN Mİ?").arg(n);
    if (mvx::ui::showMessage(soru(metin), this) != mvx::ui::Answer::Yes) return false;
  }
  mvx::ui::BusyCursor bekle;
  std::vector<KurumSonucu> sonuclar;
  if (!komutlar_.calistir(QStringLiteral("EkdersleriKaydet"), [&] { sonuclar = ListeyiKaydet(durum().donem, k); }))
    return false;
  davranis_->setChanged(false);
  bool hata = false;
  for (const KurumSonucu& r : sonuclar) hata = hata || r.durum == KurumSonucu::Durum::Basarisiz;
  // A plain save for the current institution ends without a message. The report appears when a
  // result is Basarisiz or when one of the options for all institutions was chosen.
  if (hata || k.TumKurumlarDonem || k.TumKurumlarAktif)
    mvx::ui::showMessage({KurumRaporu(sonuclar).join(u'\n'), QStringLiteral("Bilgi"),
                          hata ? mvx::ui::Icon::Warning : mvx::ui::Icon::Information, mvx::ui::Buttons::Ok,
                          mvx::ui::Answer::Ok},
                         this);
  return true;
}

// Cancels the active row's kind. Its use is looked up first: a kind in use is refused with a
// message, and only an unused one leads to the question and then to TanimIptalEt.
void Frm_Ekders_Tanimlari::EkdersIptalEt() {
  const int r = SPR_EKDERSLER->activeRow();
  if (ay_.FarkDonemi || r < 1 || !davranis_->requireWriteRight()) return;
  const int kod = SPR_EKDERSLER->sheet().text(r, kKodu).toInt();
  // The name is taken now, from the field that EkdersBilgisiGoster filled, for use in both the
  // refusal and the question.
  const QString tanimi = TXT_TANIMI->text();
  Kullanim k;
  if (!komutlar_.calistir(QStringLiteral("EkdersKullanimiBul"), [&] { k = KullanimBul(durum().donem, kod); })) return;
  if (k.var()) {
    mvx::ui::showMessage({KullanimMesaji(tanimi, k, true), QString(), mvx::ui::Icon::Warning, mvx::ui::Buttons::Ok,
                          mvx::ui::Answer::Ok},
                         this);
    return;
  }
  const QString metin = tanimi.trimmed() + QStringLiteral(" TANIMLI EK DERS\n\nİPTAL EDİLECEKTİR.\n\nDEVAM EDİLSİN Mİ?");
  if (mvx::ui::showMessage(soru(metin), this) != mvx::ui::Answer::Yes) return;
  mvx::ui::BusyCursor bekle;
  std::vector<KurumSonucu> sonuclar;
  if (!komutlar_.calistir(QStringLiteral("EkdersIptalEt"), [&] { sonuclar = TanimIptalEt(durum().donem, kod); })) return;
  for (const KurumSonucu& s : sonuclar)
    if (s.durum == KurumSonucu::Durum::Basarisiz) {
      mvx::ui::warning(QStringLiteral("Ek ders iptal edilemedi:\n\n") + KurumRaporu(sonuclar).join(u'\n'),
                       QStringLiteral("UYARI"), this);
      // The message already contains the results of all institutions, so it is shown once, at the
      // first failure.
      break;
    }
  komutlar_.calistir(QStringLiteral("EkdersTanimlariniListele"), [this] { EkdersTanimlariniListele(); });
}

// Only prepares and opens the standard panel; the load itself runs from CMD_STD_YUKLE. The panel
// shows which institutions already use extra lessons, and any such use keeps the load button
// disabled.
void Frm_Ekders_Tanimlari::StandartTanimlariYukle() {
  Kullanim k;
  if (!komutlar_.calistir(QStringLiteral("EkdersKullanimiBul"), [&] { k = KullanimBul(durum().donem, 0); })) return;
  // Both boxes are written only when their list has entries, so the text from an earlier opening
  // must be removed first.
  TXT_STD_HESAP->clear();
  TXT_STD_HAFTALIK->clear();
  // Turns institution numbers into a sentence: 1 and 4 give "1, 4 NO'LU KURUMLARDA KULLANILMIŞ."
  // An empty list would leave the sentence without numbers, so the callers below test for that.
  const auto liste = [](const QList<int>& l) {
    QStringList s;
    for (int n : l) s << QString::number(n);
    return s.join(QStringLiteral(", ")) + QStringLiteral(" NO'LU KURUMLARDA KULLANILMIŞ.");
  };
  if (!k.SaatKurumlari.isEmpty()) TXT_STD_HESAP->setText(liste(k.SaatKurumlari));
  if (!k.HaftalikKurumlari.isEmpty()) TXT_STD_HAFTALIK->setText(liste(k.HaftalikKurumlari));
  TXT_STD_ACIKLAMA->setText(k.var() ? QStringLiteral("STANDARTLARI YÜKLEYEMEZSİNİZ")
                                    : QStringLiteral("STANDARTLARI YÜKLEYEBİLİRSİNİZ"));
  CMD_STD_YUKLE->setEnabled(!k.var());
  // As in paneliAc, the list is blocked while the panel is open, so ticks and order cannot change
  // between this usage check and the load.
  FRA_EKDERSLER->setEnabled(false);
  mvx::ui::showPanel(FRA_STD, CMD_VARSAYILANLAR);
}
