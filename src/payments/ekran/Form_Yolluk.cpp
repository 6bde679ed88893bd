#include "payments/ekran/Form_Yolluk.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTimer>
#include <QDir>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/Dosyalar.h"
#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/FormProcedures.h"
#include "common/ekran/Komut.h"
#include "payments/Act_Gec_Gor_Yol_Bil.h"
#include "payments/Act_Sur_Gor_Yol_Bil.h"
#include "payments/OdemeOrtak.h"
#include "payments/YollukKisileri.h"
#include "payments/ekran/OdemeCerceveleri.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NamedButton.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "shell/AyDegisimi.h"
#include "vouchers/ekran/Frm_Harcama_Talimati.h"

namespace ui = mvx::ui;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using namespace Odeme;

namespace {
const QString kYollukRutini = QStringLiteral("Form_Yolluk:");
const QString kGunGecersiz =
    QStringLiteral("Gün, tam sayı ya da \"a / b\" biçiminde (b en az 1) girilmelidir; örnek: 2 / 3.");
const QString kKmGecersiz = QStringLiteral("Km / Mil tam sayı olarak girilmelidir.");
enum { gTarih = 1, gGuzergah, gGun, gGunluk, gTutar1, gCesit, gMevki, gTutar2, gToplam, gGidis, gDonus };
enum { sNereden = 1, sAdSoyad, sYakinlik, sUcretOrani, sGun, sYevmiye, sTutar1, sTasit, sSabit, sKm, sUcreti, sTutar4,
       sToplam, sCesit };
constexpr int kToplamSatiri = Form_Yolluk::kSatirSayisi + 1;

QLineEdit* kutu(QWidget* sahip, const char* ad) {
  auto* k = new QLineEdit(sahip);
  k->setObjectName(QString::fromLatin1(ad));
  k->setMinimumWidth(k->fontMetrics().averageCharWidth() * 18);
  return k;
}
QString metin(const Para& p) { return TutarMetni(p); }
}  // namespace

Form_Yolluk::Form_Yolluk(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), haklar_(istek.haklar) {
  setObjectName(kAd);
  gecici_ = istek.ozellikler.value(QStringLiteral("GECICI_GOREV_YOLLUGU"), true).toBool();
  setWindowTitle(genelmodule::FormCaption(gecici_ ? QStringLiteral("GEÇİCİ GÖREV YOLLUĞU")
                                                  : QStringLiteral("SÜREKLİ GÖREV YOLLUĞU")));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setWindowState(Qt::WindowMaximized);
  Kabuk::AyaBagli(this);
  gecSatirlar_.resize(kSatirSayisi);
  surSatirlar_.resize(kSatirSayisi);
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->setEscapeHandler([this] { close(); });
  davranis_->centerOverMainWindow();
  tuslariBagla();
  const Donem& d = durum().donem;
  Txt_Kurulus_Adi_->setText(d.KurumAdi);
  Txt_Butce_Yili_->setText(d.CalismaYili.trimmed());
  Cmb_Ad_Soyad_Doldur();
  toplamlariYaz();
}

Form_Yolluk::~Form_Yolluk() {
  // The allowance box loses the focus while the window goes: its end of editing must not reach
  // this screen any more.
  Txt_Bir_Gunluk_Yevmiye_->disconnect(this);
}

void Form_Yolluk::tuslariBagla() {
  // The year box takes its Enter itself (to the grid), the person list opens on entering.
  davranis_->setKeyMoves(Txt_Butce_Yili_, mvx::ui::KeyMoves::None);
  Txt_Butce_Yili_->installEventFilter(this);
  Cmb_Ad_Soyad_->installEventFilter(this);
  auto* izgara = findChild<mvx::grid::GridView*>(gecici_ ? QStringLiteral("Sp_Gecici") : QStringLiteral("Sp_Surekli"));
  const int listeSutunu = gecici_ ? int(gGuzergah) : int(sYakinlik);
  // Rows are typed cell by cell: Enter goes to the next cell, from the last one to the next row.
  izgara->setEnterAction(mvx::grid::GridView::EnterAction::NextColThenRow);
  connect(izgara, &mvx::grid::GridView::keyDown, this, [izgara, listeSutunu](QKeyEvent* e, bool*) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && izgara->activeCol() == listeSutunu)
      QTimer::singleShot(0, izgara, [] { INFRA::DropDownCombo(); });
  });
}

bool Form_Yolluk::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == Cmb_Ad_Soyad_ && olay->type() == QEvent::FocusIn) {
    QTimer::singleShot(0, Cmb_Ad_Soyad_, [] { INFRA::DropDownCombo(); });
  } else if (nesne == Txt_Butce_Yili_ && olay->type() == QEvent::KeyPress) {
    const auto* tus = static_cast<QKeyEvent*>(olay);
    if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
      if (auto* izgara = findChild<mvx::grid::GridView*>(gecici_ ? QStringLiteral("Sp_Gecici")
                                                                 : QStringLiteral("Sp_Surekli")))
        izgara->setFocus(Qt::TabFocusReason);
      return true;
    }
    // Digits and Backspace only; any other character is dropped with a beep.
    const QString metin = tus->text();
    if (tus->key() != Qt::Key_Backspace && !metin.isEmpty() && metin.at(0).isPrint() && !metin.at(0).isDigit()) {
      QApplication::beep();
      return true;
    }
  }
  return QDialog::eventFilter(nesne, olay);
}

void Form_Yolluk::olustur() {
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  auto* bas = new QGroupBox(this);
  bas->setObjectName(QStringLiteral("fraUst"));
  auto* b = new QGridLayout(bas);
  Txt_Kurulus_Adi_ = kutu(bas, "Txt_Kurulus_Adi");
  Cmb_Ad_Soyad_ = new QComboBox(bas);
  Cmb_Ad_Soyad_->setObjectName(QStringLiteral("Cmb_Ad_Soyad"));
  Txt_Butce_Yili_ = kutu(bas, "Txt_Butce_Yili");
  Txt_Butce_Yili_->setInputMask(QStringLiteral("9999"));
  Txt_Bir_Gunluk_Yevmiye_ = new ui::AmountEdit(bas);
  Txt_Bir_Gunluk_Yevmiye_->setObjectName(QStringLiteral("Txt_Bir_Gunluk_Yevmiye"));
  const QStringList etiketler{QStringLiteral(" Kuruluş Adı"), QStringLiteral(" Personel Adı Soyadı"),
                              QStringLiteral(" Bütçe Yılı"), QStringLiteral(" Bir Günlük Yevmiye")};
  QWidget* kutular[] = {Txt_Kurulus_Adi_, Cmb_Ad_Soyad_, Txt_Butce_Yili_, Txt_Bir_Gunluk_Yevmiye_};
  for (int i = 0; i < 4; ++i) {
    b->addWidget(new QLabel(etiketler[i], bas), i, 0);
    b->addWidget(kutular[i], i, 1);
  }
  ust->addWidget(bas, 1);
  connect(Txt_Bir_Gunluk_Yevmiye_, &QLineEdit::editingFinished, this, [this] { yevmiyeDegisti(); });
  connect(Cmb_Ad_Soyad_, &QComboBox::activated, this, [this] {
    const QString m = Cmb_Ad_Soyad_->currentText();
    if (auto* y = findChild<QPushButton*>(QStringLiteral("Yazdir"))) y->setEnabled(!m.trimmed().isEmpty());
    if (Txt_Kim_) Txt_Kim_->setText(m.left(m.size() - 5).trimmed());
    Komut::Calistir(kYollukRutini + QStringLiteral("Cmb_Ad_Soyad_Click"), [&] {
      const auto k = Odeme::YollukKisiBilgisiOku(durum().donem, m.right(5).toInt());
      if (txtAtamaTarihi_) txtAtamaTarihi_->setValue(k ? k->atamaTarihi : QVariant());
    }, Komut::HataDavranisi::Uyari, this);
  });

  auto* yetkili = new QGroupBox(QStringLiteral("Birim Yetkilisi "), this);
  yetkili->setObjectName(QStringLiteral("fraBirimYetkilisi"));
  auto* y = new QGridLayout(yetkili);
  Txt_Ad_Soyad_ = kutu(yetkili, "Txt_Ad_Soyad");
  Txt_Unvan_ = kutu(yetkili, "Txt_Unvan");
  y->addWidget(new QLabel(QStringLiteral(" Adı Soyadı"), yetkili), 0, 0);
  y->addWidget(Txt_Ad_Soyad_, 0, 1);
  y->addWidget(new QLabel(QStringLiteral(" Ünvanı"), yetkili), 1, 0);
  y->addWidget(Txt_Unvan_, 1, 1);
  ust->addWidget(yetkili, 1);

  if (gecici_) {
    auto* alt = new QGroupBox(QStringLiteral("Alt Yazı"), this);
    alt->setObjectName(QStringLiteral("fraAltYazi"));
    auto* a = new QGridLayout(alt);
    TxtAciklama_ = kutu(alt, "TxtAciklama");
    TxtAciklama_->setText(QStringLiteral("Tedavi işi için"));
    a->addWidget(new QLabel(QStringLiteral(" Açıklama"), alt), 0, 0);
    a->addWidget(TxtAciklama_, 0, 1);
    auto* liste = new QGroupBox(QStringLiteral("Liste Secimi"), alt);
    liste->setObjectName(QStringLiteral("fraListeSecimi"));
    auto* l = new QHBoxLayout(liste);
    auto* a4 = new QRadioButton(QStringLiteral("Dar Liste (A4)"), liste);
    a4->setObjectName(QStringLiteral("Opt_A4"));
    a4->setChecked(true);
    auto* genis = new QRadioButton(QStringLiteral("Geniş Liste"), liste);
    genis->setObjectName(QStringLiteral("Opt_Genis"));
    l->addWidget(a4);
    l->addWidget(genis);
    a->addWidget(liste, 1, 0, 1, 2);
    ust->addWidget(alt, 1);
  } else {
    auto* gidenler = new QGroupBox(QStringLiteral("Gidenlerin Bilgisi"), this);
    gidenler->setObjectName(QStringLiteral("fraGidenler"));
    auto* g = new QGridLayout(gidenler);
    TXT_NEREDEN_ = kutu(gidenler, "TXT_NEREDEN");
    Txt_Nereye_ = kutu(gidenler, "Txt_Nereye");
    Txt_Kim_ = kutu(gidenler, "Txt_Kim");
    g->addWidget(new QLabel(QStringLiteral(" Nereden"), gidenler), 0, 0);
    g->addWidget(TXT_NEREDEN_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral(" Nereye"), gidenler), 1, 0);
    g->addWidget(Txt_Nereye_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral(" Kim"), gidenler), 2, 0);
    g->addWidget(Txt_Kim_, 2, 1);
    ust->addWidget(gidenler, 1);
    auto* diger = new QGroupBox(QStringLiteral("Diğer Bilgiler"), this);
    diger->setObjectName(QStringLiteral("fraDigerBilgiler"));
    auto* dg = new QGridLayout(diger);
    txtAtamaTarihi_ = new ui::MaskedDateEdit(diger);
    txtAtamaTarihi_->setObjectName(QStringLiteral("txtAtamaTarihi"));
    txtOncekiAvans_ = kutu(diger, "txtOncekiAvans");
    dg->addWidget(new QLabel(QStringLiteral("Atama Tarihi"), diger), 0, 0);
    dg->addWidget(txtAtamaTarihi_, 0, 1);
    dg->addWidget(new QLabel(QStringLiteral("Avans Aldıysa Saymanlık Adı ve Tarihi"), diger), 1, 0, 1, 2);
    dg->addWidget(txtOncekiAvans_, 2, 0, 1, 2);
    ust->addWidget(diger, 1);
  }
  ana->addLayout(ust);

  auto* cerceve = new QGroupBox(
      gecici_ ? QStringLiteral("Tarihleri 99.99.9999 formatı ile giriniz.Bir satıra İki tarih girecekseniz arada '-' "
                               "tire olmalıdır.")
              : QString(),
      this);
  cerceve->setObjectName(gecici_ ? QStringLiteral("fraGecici") : QStringLiteral("fraSurekli"));
  auto* cl = new QVBoxLayout(cerceve);
  auto* izgara = new mvx::grid::GridView(cerceve);
  const CellFormat sayi = CellFormat::number(2, 0, 999999999999.99);
  if (gecici_) {
    izgara->setObjectName(QStringLiteral("Sp_Gecici"));
    spGecici_.setMaxCols(gDonus);
    spGecici_.setMaxRows(kToplamSatiri);
    const QStringList b{QStringLiteral("Tarihler"), QStringLiteral("Güzergah"), QStringLiteral("Gün"),
                        QStringLiteral("Günlüğü"), QStringLiteral("Tutarı [1]"), QStringLiteral("Çeşidi"),
                        QStringLiteral("Mevki"), QStringLiteral("Tutarı [2]"), QStringLiteral("Genel Toplam [1+2]"),
                        QStringLiteral("Gidiş Saati"), QStringLiteral("Dönüş Saati")};
    for (int c = 1; c <= gDonus; ++c) spGecici_.setText(0, c, b[c - 1]);
    spGecici_.setFormat(CellRange::column(gTarih), CellFormat::edit(42));
    spGecici_.setFormat(CellRange::column(gGun),
                        CellFormat::combo({QStringLiteral("1 / 1"), QStringLiteral("1 / 3"), QStringLiteral("1 / 2"),
                                           QStringLiteral("2 / 3"), QStringLiteral("2 / 1")},
                                          true));
    for (int c : {gGunluk, gTutar1, gTutar2, gToplam}) spGecici_.setFormat(CellRange::column(c), sayi);
    for (int c : {gGunluk, gTutar1, gToplam}) spGecici_.setLocked(CellRange::column(c), true);
    spGecici_.setLocked(CellRange::row(kToplamSatiri), true);
    spGecici_.setText(kToplamSatiri, gGuzergah, QStringLiteral("T  O  P  L  A  M"));
    spGecici_.setBackColor(CellRange::all(), QColor(255, 255, 200));
    izgara->setSheet(&spGecici_);
    connect(izgara, &mvx::grid::GridView::cellChanged, this, [this](int c, int r) { geciciDegisti(c, r); });
    connect(izgara, &mvx::grid::GridView::comboSelChanged, this, [this](int c, int r) { geciciDegisti(c, r); });
  } else {
    izgara->setObjectName(QStringLiteral("Sp_Surekli"));
    spSurekli_.setMaxCols(sCesit);
    spSurekli_.setMaxRows(kToplamSatiri);
    const QStringList b{QStringLiteral("Nereden Nereye"), QStringLiteral("Adı Soyadı"),
                        QStringLiteral("Akrabalık Derecesi"), QStringLiteral("Ücret Oranı"), QStringLiteral("Gün"),
                        QStringLiteral("Yevmiye"), QStringLiteral("Tutar [1]"), QStringLiteral("Taşıt Ücreti [2]"),
                        QStringLiteral("Sabit Unsur [3]"), QStringLiteral("Km / Mil"), QStringLiteral("Ücreti"),
                        QStringLiteral("Tutarı [4]"), QStringLiteral("Toplam [1+2+3+4]"),
                        QStringLiteral("Çeşidi ve Mevkii")};
    for (int c = 1; c <= sCesit; ++c) spSurekli_.setText(0, c, b[c - 1]);
    spSurekli_.setFormat(CellRange::column(sNereden), CellFormat::edit(60));
    spSurekli_.setFormat(CellRange::column(sCesit), CellFormat::edit(250));
    spSurekli_.setFormat(CellRange::column(sYakinlik),
                         CellFormat::combo({QStringLiteral(" "), QStringLiteral("Kendisi"), QStringLiteral("Aile Ferdi")}));
    QStringList gunler;
    for (int g = 1; g <= 40; ++g) gunler << QString::number(g);
    spSurekli_.setFormat(CellRange::column(sGun), CellFormat::combo(gunler, true));
    for (int c : {sUcretOrani, sYevmiye, sTutar1, sTasit, sSabit, sTutar4, sToplam})
      spSurekli_.setFormat(CellRange::column(c), sayi);
    spSurekli_.setFormat(CellRange::column(sKm), CellFormat::integer(0, 999999999));
    spSurekli_.setFormat(CellRange::column(sUcreti), CellFormat::number(4, 0, 999999999999.99));
    for (int c : {sUcretOrani, sYevmiye, sTutar1, sUcreti, sTutar4, sToplam}) spSurekli_.setLocked(CellRange::column(c), true);
    spSurekli_.setLocked(CellRange::row(kToplamSatiri), true);
    spSurekli_.setText(kToplamSatiri, sNereden, QStringLiteral("G E N E L  "));
    spSurekli_.setText(kToplamSatiri, sAdSoyad, QStringLiteral("T O P L A M"));
    spSurekli_.setBackColor(CellRange::all(), QColor(255, 255, 200));
    izgara->setSheet(&spSurekli_);
    connect(izgara, &mvx::grid::GridView::cellChanged, this, [this](int c, int r) { surekliDegisti(c, r); });
    connect(izgara, &mvx::grid::GridView::comboSelChanged, this, [this](int c, int r) { surekliDegisti(c, r); });
  }
  izgara->setVisibleRowsHint(kToplamSatiri);
  cl->addWidget(izgara);
  ana->addWidget(cerceve, 1);

  auto* dugmeler = new QHBoxLayout;
  const auto dugme = [&](QWidget* sahip, QBoxLayout* l, const char* ad, const QString& yazi) {
    QPushButton* d = ui::namedButton(sahip, QString::fromLatin1(ad), yazi);
    l->addWidget(d);
    return d;
  };
  connect(dugme(this, dugmeler, "CMD_HARCAMA_TALIMATI", QStringLiteral("Harcama Talimatı")), &QPushButton::clicked,
          this, [this] { CMD_HARCAMA_TALIMATI_Click(); });
  QPushButton* yazdir = dugme(this, dugmeler, "Yazdir", QStringLiteral("&Liste Al (F7)"));
  yazdir->setEnabled(false);  // a person chosen first
  connect(yazdir, &QPushButton::clicked, this, [this] { Yazdir_Click(); });
  if (!gecici_) {
    QPushButton* oranlar = dugme(this, dugmeler, "cmdOranlar", QStringLiteral("Hesaplama Oranları"));
    connect(oranlar, &QPushButton::clicked, this, [this] { cmdOranlar_Click(); });
  }
  dugmeler->addStretch(1);
  connect(dugme(this, dugmeler, "Cmd_Cikis", QStringLiteral("Çı&kış (Esc)")), &QPushButton::clicked, this,
          [this] { close(); });
  ana->addLayout(dugmeler);

  // The rates frame of the permanent duty.
  fraOranlar_ = new QWidget(this);
  fraOranlar_->setObjectName(QStringLiteral("fraOranlar"));
  auto* o = new QVBoxLayout(fraOranlar_);
  auto* ic = new QHBoxLayout;
  const auto oranCercevesi = [&](const QString& baslik, const char* ad, QLineEdit*& kendisi, const char* kAd,
                                 QLineEdit*& aile, const char* aAd) {
    auto* g = new QGroupBox(baslik, fraOranlar_);
    g->setObjectName(QString::fromLatin1(ad));
    auto* gl = new QGridLayout(g);
    kendisi = kutu(g, kAd);
    aile = kutu(g, aAd);
    gl->addWidget(new QLabel(QStringLiteral(" Kendisi"), g), 0, 0);
    gl->addWidget(kendisi, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral(" Aile Ferdi"), g), 1, 0);
    gl->addWidget(aile, 1, 1);
    ic->addWidget(g);
  };
  oranCercevesi(QStringLiteral("Sabit Oran"), "fraSabitOran", txtSabitKendisi_, "txtSabitKendisi", txtSabitAile_,
                "txtSabitAile");
  oranCercevesi(QStringLiteral("Ücret Oran"), "fraUcretOran", txtUcretKendisi_, "txtUcretKendisi", txtUcretAile_,
                "txtUcretAile");
  o->addLayout(ic);
  auto* ok = new QHBoxLayout;
  ok->addStretch(1);
  connect(dugme(fraOranlar_, ok, "cmdCikis1", QStringLiteral("Kapat")), &QPushButton::clicked, this, [this] {
    const QString hata = SurekliOranlariYaz(durum().donem.ProgramYolu, txtSabitKendisi_->text(), txtSabitAile_->text(),
                                           txtUcretKendisi_->text(), txtUcretAile_->text());
    if (!hata.isEmpty()) {
      ui::warning(hata, QStringLiteral("Uyarı"), this);
      return;
    }
    cmdOranlar_Click();  // the boxes show what is stored (an emptied box its kept rate)
    fraOranlar_->hide();
  });
  o->addLayout(ok);
  ui::makePanel(fraOranlar_, QStringLiteral("Hesaplama Oranları"), false);
}

void Form_Yolluk::Cmb_Ad_Soyad_Doldur() {
  Cmb_Ad_Soyad_->clear();
  Komut::Calistir(kYollukRutini + QStringLiteral("Cmb_Ad_Soyad_Doldur"), [this] {
    for (const Odeme::YollukKisisi& k : Odeme::YollukKisileri(durum().donem))
      Cmb_Ad_Soyad_->addItem(k.ad + u' ' + k.soyad + QString(100, u' ') + QStringLiteral("%1").arg(k.no, 5, 10, QLatin1Char('0')));
  }, Komut::HataDavranisi::Uyari, this);
  Cmb_Ad_Soyad_->setCurrentIndex(-1);
}

void Form_Yolluk::geciciYaz(int r) {
  const GeciciSatir& s = gecSatirlar_[r - 1];
  yukleniyor_ = true;
  spGecici_.setText(r, gGunluk, metin(s.gunluk));
  spGecici_.setText(r, gTutar1, metin(s.tutar1));
  spGecici_.setText(r, gTutar2, metin(s.tutar2));
  spGecici_.setText(r, gToplam, metin(s.toplam));
  yukleniyor_ = false;
}

void Form_Yolluk::surekliYaz(int r) {
  const SurekliSatir& s = surSatirlar_[r - 1];
  yukleniyor_ = true;
  spSurekli_.setText(r, sUcretOrani, metin(s.ucretOrani));
  spSurekli_.setText(r, sYevmiye, metin(s.yevmiye));
  spSurekli_.setText(r, sTutar1, metin(s.tutar1));
  spSurekli_.setText(r, sTasit, metin(s.tasit));
  spSurekli_.setText(r, sSabit, metin(s.sabit));
  spSurekli_.setText(r, sUcreti, s.ucreti.isZero() ? QString() : s.ucreti.toRegionalText(4, true));
  spSurekli_.setText(r, sTutar4, metin(s.tutar4));
  spSurekli_.setText(r, sToplam, metin(s.toplam));
  yukleniyor_ = false;
}

void Form_Yolluk::geciciDegisti(int c, int r) {
  if (yukleniyor_ || r < 1 || r > kSatirSayisi) return;
  GeciciSatir& s = gecSatirlar_[r - 1];
  const QString m = spGecici_.text(r, c);
  if (c == gGun && !GunOku(m)) {
    ui::warning(kGunGecersiz, QStringLiteral("Uyarı"), this);
    yukleniyor_ = true;
    spGecici_.setText(r, gGun, s.gun);
    yukleniyor_ = false;
    return;
  }
  if (c == gTutar2) {
    const auto t = OdemeCerceveleri::HucreTutari(m);
    if (!t) {
      ui::warning(kGecersizTutar, QStringLiteral("Uyarı"), this);
      geciciYaz(r);
      return;
    }
    s.tutar2 = *t;
  }
  s.tarihler = spGecici_.text(r, gTarih);
  s.guzergah = spGecici_.text(r, gGuzergah);
  s.gun = spGecici_.text(r, gGun);
  GeciciSatirHesapla(s, gunluk_);
  geciciYaz(r);
  toplamlariYaz();
}

void Form_Yolluk::surekliDegisti(int c, int r) {
  if (yukleniyor_ || r < 1 || r > kSatirSayisi) return;
  SurekliSatir& s = surSatirlar_[r - 1];
  const QString m = spSurekli_.text(r, c).trimmed();
  if (c == sYakinlik) {
    const Yakinlik y = m == QLatin1String("Kendisi")      ? Yakinlik::Kendisi
                       : m == QLatin1String("Aile Ferdi") ? Yakinlik::AileFerdi
                                                          : Yakinlik::Bos;
    YakinlikSec(s, y, SurekliOranlariOku(durum().donem.ProgramYolu), gunluk_);
  } else if (c == sGun) {
    const auto g = GunOku(m);
    if (!g || g->payda > 1) {
      ui::warning(kGunGecersiz, QStringLiteral("Uyarı"), this);
      yukleniyor_ = true;
      spSurekli_.setText(r, sGun, s.gun > 0 ? QString::number(s.gun) : QString());
      yukleniyor_ = false;
      return;
    }
    s.gun = g->pay;
  } else if (c == sKm) {
    bool tamam = m.isEmpty();
    const qint64 km = m.isEmpty() ? 0 : m.toLongLong(&tamam);
    if (!tamam || km < 0) {
      ui::warning(kKmGecersiz, QStringLiteral("Uyarı"), this);
      yukleniyor_ = true;
      spSurekli_.setText(r, sKm, s.km > 0 ? QString::number(s.km) : QString());
      yukleniyor_ = false;
      return;
    }
    s.km = km;
  } else if (c == sTasit || c == sSabit) {
    const auto t = OdemeCerceveleri::HucreTutari(m);
    if (!t) {
      ui::warning(kGecersizTutar, QStringLiteral("Uyarı"), this);
      surekliYaz(r);
      return;
    }
    (c == sTasit ? s.tasit : s.sabit) = *t;
  }
  s.neredenNereye = spSurekli_.text(r, sNereden);
  s.adSoyad = spSurekli_.text(r, sAdSoyad);
  s.cesitMevki = spSurekli_.text(r, sCesit);
  SurekliSatirHesapla(s, gunluk_);
  surekliYaz(r);
  toplamlariYaz();
}

void Form_Yolluk::yevmiyeDegisti() {
  const Para yeni = Txt_Bir_Gunluk_Yevmiye_->amount().value_or(Para());
  if (yeni == gunluk_) return;
  gunluk_ = yeni;
  for (int r = 1; r <= kSatirSayisi; ++r) {
    if (gecici_) {
      GeciciSatirHesapla(gecSatirlar_[r - 1], gunluk_);
      geciciYaz(r);
    } else {
      SurekliSatir& s = surSatirlar_[r - 1];
      if (s.yakinlik != Yakinlik::Bos) YakinlikSec(s, s.yakinlik, SurekliOranlariOku(durum().donem.ProgramYolu), gunluk_);
      SurekliSatirHesapla(s, gunluk_);
      surekliYaz(r);
    }
  }
  toplamlariYaz();
}

void Form_Yolluk::toplamlariYaz() {
  yukleniyor_ = true;
  if (gecici_) {
    const GeciciToplam t = GeciciToplamAl(gecSatirlar_);
    spGecici_.setText(kToplamSatiri, gGun, t.gun.isZero() ? QString() : t.gun.toRegionalText(2, true));
    spGecici_.setText(kToplamSatiri, gGunluk, metin(t.gunluk));
    spGecici_.setText(kToplamSatiri, gTutar1, metin(t.tutar1));
    spGecici_.setText(kToplamSatiri, gTutar2, metin(t.tutar2));
    spGecici_.setText(kToplamSatiri, gToplam, metin(t.toplam));
  } else {
    const SurekliToplam t = SurekliToplamAl(surSatirlar_);
    spSurekli_.setText(kToplamSatiri, sYevmiye, metin(t.yevmiye));
    spSurekli_.setText(kToplamSatiri, sTutar1, metin(t.tutar1));
    spSurekli_.setText(kToplamSatiri, sTasit, metin(t.tasit));
    spSurekli_.setText(kToplamSatiri, sSabit, metin(t.sabit));
    spSurekli_.setText(kToplamSatiri, sKm, t.km.isZero() ? QString() : QString::number(t.km.wholePart()));
    spSurekli_.setText(kToplamSatiri, sUcreti, t.ucreti.isZero() ? QString() : t.ucreti.toRegionalText(4, true));
    spSurekli_.setText(kToplamSatiri, sTutar4, metin(t.tutar4));
    spSurekli_.setText(kToplamSatiri, sToplam, metin(t.toplam));
  }
  yukleniyor_ = false;
}

Para Form_Yolluk::genelToplam() const {
  return gecici_ ? GeciciToplamAl(gecSatirlar_).toplam : SurekliToplamAl(surSatirlar_).toplam;
}

void Form_Yolluk::cmdOranlar_Click() {
  const QString dosya = QDir(durum().donem.ProgramYolu).filePath(QStringLiteral("SurekliOranlar.INI"));
  const auto oku = [&](const char* a) { return INFRA::ReadIni(dosya, QStringLiteral("ORAN"), QString::fromLatin1(a)); };
  txtSabitKendisi_->setText(oku("SabitKendisi"));
  txtSabitAile_->setText(oku("SabitAile"));
  txtUcretKendisi_->setText(oku("UcretKendisi"));
  txtUcretAile_->setText(oku("UcretAile"));
  ui::showPanel(fraOranlar_, findChild<QPushButton*>(QStringLiteral("cmdOranlar")));
}

void Form_Yolluk::Yazdir_Click() {
  const QString secilen = Cmb_Ad_Soyad_->currentText();
  if (Cmb_Ad_Soyad_->currentIndex() < 0 || secilen.trimmed().isEmpty()) return;
  YollukBildirimi b;
  bool kayitVar = false;
  Komut::Calistir(kYollukRutini + QStringLiteral("Yazdir_Click"), [&] {
    const auto k = Odeme::YollukKisiBilgisiOku(durum().donem, secilen.right(5).toInt());
    if (!k) return;
    kayitVar = true;
    b.adSoyad = k->ad + u' ' + k->soyad;
    b.tcKimlikNo = k->tcKimlikNo;
    b.ibanNo = k->ibanNo;
    b.unvan = k->gorev;
    b.dereceGosterge = QStringLiteral("%1/%2    %3/%4").arg(k->derece).arg(k->kademe).arg(k->gosterge).arg(k->ekGosterge);
  }, Komut::HataDavranisi::Uyari, this);
  if (!kayitVar) {
    ui::warning(QStringLiteral("Seçilen personelin bu ayda kaydı yok; bildirim hazırlanamaz."), QStringLiteral("Uyarı"),
                this);
    return;
  }
  if (!gecici_) {
    SurekliYollukBildirimi s;
    s.adSoyad = b.adSoyad;
    s.tcKimlikNo = b.tcKimlikNo;
    s.ibanNo = b.ibanNo;
    s.unvan = b.unvan;
    s.dereceGosterge = b.dereceGosterge;
    s.gundelik = gunluk_;
    s.daire = Txt_Kurulus_Adi_->text();
    s.butceYili = Txt_Butce_Yili_->text();
    s.oncekiAvans = txtOncekiAvans_->text();
    s.atamaTarihi = txtAtamaTarihi_->isEmptyMask() ? QString() : txtAtamaTarihi_->maskedText();
    s.nereden = TXT_NEREDEN_->text();
    s.nereye = Txt_Nereye_->text();
    s.yetkiliAdSoyad = Txt_Ad_Soyad_->text();
    s.yetkiliUnvan = Txt_Unvan_->text();
    s.paraBirimi = durum().ParaBirimiAdi;
    s.satirlar = surSatirlar_;
    Komut::Calistir(QStringLiteral("Act_Sur_Gor_Yol_Bil"), [&] {
      Act_Sur_Gor_Yol_Bil r(s);
      rpt::ReportViewer::exec(r, this);
    }, Komut::HataDavranisi::Uyari, this);
    return;
  }
  b.gundelik = gunluk_;
  b.daire = Txt_Kurulus_Adi_->text();
  b.butceYili = Txt_Butce_Yili_->text();
  b.aciklama = TxtAciklama_->text();
  b.yetkiliAdSoyad = Txt_Ad_Soyad_->text();
  b.yetkiliUnvan = Txt_Unvan_->text();
  b.paraBirimi = durum().ParaBirimiAdi;
  b.satirlar = gecSatirlar_;
  Komut::Calistir(QStringLiteral("Act_Gec_Gor_Yol_Bil"), [&] {
    const auto* genis = findChild<QRadioButton*>(QStringLiteral("Opt_Genis"));
    Act_Gec_Gor_Yol_Bil r(b, genis && genis->isChecked());
    rpt::ReportViewer::exec(r, this);
  }, Komut::HataDavranisi::Uyari, this);
}

void Form_Yolluk::CMD_HARCAMA_TALIMATI_Click() {
  const QString secilen = Cmb_Ad_Soyad_->currentText();
  if (Cmb_Ad_Soyad_->currentIndex() < 0 || secilen.trimmed().isEmpty()) return;
  const int no = secilen.right(5).toInt();
  Harcama::OnAyar o;
  bool kayitVar = false;
  Komut::Calistir(kYollukRutini + QStringLiteral("CMD_HARCAMA_TALIMATI_Click"), [&] {
    const auto k = Odeme::YollukKisiBilgisiOku(durum().donem, no);
    if (!k) return;
    kayitVar = true;
    o.vkn = k->tcKimlikNo;
    const int tur = k->ucretli & 0xFF;
    o.ibanNo = k->ibanNo;
    o.grup = tur <= 1 ? 1 : tur <= 3 ? 2 : (tur == 5 || tur == 6) ? 3 : tur == 7 ? 4 : tur == 10 ? 5 : 6;
  }, Komut::HataDavranisi::Uyari, this);
  if (!kayitVar) {
    ui::warning(QStringLiteral("Seçilen personelin bu ayda kaydı yok; harcama talimatı hazırlanamaz."),
                QStringLiteral("Uyarı"), this);
    return;
  }
  o.tur = gecici_ ? Harcama::Tur::GeciciGorev : Harcama::Tur::SurekliGorev;
  o.tarih = QDate::currentDate();
  o.adiSoyadi = secilen.left(secilen.size() - 5).trimmed();
  o.yollukTutari = genelToplam();
  if (Frm_Harcama_Talimati* f = Frm_Harcama_Talimati::Ac(haklar_, o, this)) {
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->exec();
  }
}
