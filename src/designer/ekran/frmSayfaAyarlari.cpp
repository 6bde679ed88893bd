/*
 * Runs the report settings dialog, whose last tab repeats the settings of the other four. Text
 * boxes, check boxes, lists and radio buttons therefore exist in pairs, index 0 for the first four
 * tabs and index 1 for the last. A change to either member goes through one shared handler, which
 * also sets the twin without starting the handler again. yukle() fills the pairs, the handlers
 * adjust paper size, mirrored heights and previews, and Tamam() collects the values with
 * bilgiler() and saves them for an existing design. The controls have to be made before the tabs
 * that place them.
 */
#include "designer/ekran/frmSayfaAyarlari.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

#include "designer/DizaynDeposu.h"
#include "designer/DizaynDurumu.h"
#include "designer/ekran/GrupDiyaloglari.h"
#include "designer/ekran/EkranParcalari.h"
#include "designer/ekran/Kutular.h"
#include "designer/ekran/SayiKutusu.h"
#include "designer/ekran/YeniDizaynDiyaloglari.h"
#include "platform/db/DbError.h"
#include "platform/ui/CheckTree.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"

namespace Dizayn {

using mvx::ui::Icon;

namespace {

// Largest signed 32-bit value, so a report number that passes the range check also survives the
// toInt() in bilgiler().
constexpr qint64 kEnBuyukNo = 2147483647;
// Section heights are stored × 10 in a 16-bit column.
constexpr qint64 kEnBuyukBolumYuksekligi = 3276;

// The tables are indexed by section number, in loops and directly as in kYukseklikKutulari[Detay],
// so their order must follow the section constants. The entries are also the names by which kutu()
// and isaret() find the controls.
const char* const kYukseklikKutulari[kBolumSayisi] = {"txtintYukseklikSayfaBaslik", "txtintYukseklikNakliYekun",
                                                      "txtintYukseklikDetay", "txtintYukseklikSayfaSonu",
                                                      "txtintYukseklikRaporSonu"};
const char* const kYukseklikEtiketleri[kBolumSayisi] = {"Sayfa Başlık Bölümü", "Nakli Yekün Bölümü", "Detay Bölümü",
                                                        "Sayfa Sonu Bölümü", "Rapor Sonu Bölümü"};
const char* const kGorunsunIsaretleri[kBolumSayisi] = {"chkGorunsunSayfaBaslik", "chkGorunsunNakliYekun", "chkGorunsunDetay",
                                                       "chkGorunsunSayfaSonu", "chkGorunsunRaporSonu"};
const char* const kMarginKutulari[4] = {"txtintMarginUst", "txtintMarginAlt", "txtintMarginSol", "txtintMarginSag"};
const char* const kMarginEtiketleri[4] = {"Üst Boşluk", "Alt Boşluk", "Sol Boşluk", "Sağ Boşluk"};

// Member 0 keeps the plain name and member 1 gets a '2' at its end: 'chkUst' and 'chkUst2'.
QString ikizAdi(const QString& ad, int i) { return i == 0 ? ad : ad + u'2'; }

QGroupBox* cerceve(const QString& baslik, QWidget* sahip) { return new QGroupBox(baslik, sahip); }


// A preview drawn in twips (15 twips a pixel).
class Onizleme : public QWidget {
 public:
  Onizleme(std::function<void(QPainter&, QSizeF)> ciz, QSize boyut, QWidget* sahip) : QWidget(sahip), ciz_(std::move(ciz)) {
    setMinimumSize(boyut);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter r(this);
    // After this scale one drawing unit is one twip: a widget 170 pixels wide is handed over as
    // 2550 wide, and a pen of width 15 draws one pixel.
    r.scale(1.0 / 15.0, 1.0 / 15.0);
    ciz_(r, QSizeF(width() * 15.0, height() * 15.0));
  }

 private:
  std::function<void(QPainter&, QSizeF)> ciz_;
};

}  // namespace

// One setting shown in two line edits. son is the value the rest of the dialog reads, mostly
// through kutuMetni(); the line edits are its two views, kept equal to it by kutuDegisti().
struct frmSayfaAyarlari::Kutu {
  QString ad;
  std::array<QLineEdit*, 2> e{};
  bool sayisal = false;
  bool yazildigiGibi = false;  // accepted as typed (the font size)
  qint64 enAz = 0, enCok = 0;
  QString son;                 // the last accepted text
};

frmSayfaAyarlari::frmSayfaAyarlari(DizaynDeposu* depo, QWidget* parent) : QDialog(parent), depo_(depo) {
  setObjectName(QStringLiteral("frmSayfaAyarlari"));
  setWindowTitle(QStringLiteral("Rapor Ayarları"));
  auto* form = new mvx::ui::FormBehavior(this);
  form->setFocusColourEnabled(true);  // a box with the focus is painted in the focus colour

  yeniKutu(QStringLiteral("txtlngTabloNo"), true, 1, kEnBuyukNo);
  yeniKutu(QStringLiteral("txttxtTabloAdi"), false, 0, 0, 50);
  yeniKutu(QStringLiteral("txttxtAciklama"), false, 0, 0, 50);
  yeniKutu(QStringLiteral("txtintGenislik"), true, 1, 32767);
  yeniKutu(QStringLiteral("txtintYukseklik"), true, 1, 32767);
  for (const char* ad : kMarginKutulari) yeniKutu(QString::fromLatin1(ad), true, 1, 32767);
  for (const char* ad : kYukseklikKutulari) yeniKutu(QString::fromLatin1(ad), true, 0, kEnBuyukBolumYuksekligi);
  yeniKutu(QStringLiteral("txtFontName"), false, 0, 0, 50);
  // The range starts at 1, yet kutuDegisti() accepts an emptied box, so a size can be cleared and
  // typed anew.
  Kutu* boy = yeniKutu(QStringLiteral("txtbytFontSize"), true, 1, 255);
  boy->yazildigiGibi = true;

  for (int i = 0; i < 2; ++i) {
    lstSayfaTuru_[i] = new QListWidget(this);
    lstSayfaTuru_[i]->setObjectName(ikizAdi(QStringLiteral("lstSayfaTuru"), i));
    // The row number of an entry is later taken as its paper type, by sayfaTuruSecildi() and
    // bilgiler(), so the entries must be added in the order of the constants.
    for (int t = GenisForm; t <= OzelBoyut; ++t) lstSayfaTuru_[i]->addItem(SayfaTuruAdi(t));
    lstSayfaTuru_[i]->setFixedHeight(lstSayfaTuru_[i]->sizeHintForRow(0) * 5 + 2 * lstSayfaTuru_[i]->frameWidth() + 4);
    lstSayfaTuru_[i]->setMinimumWidth(120);
    lstFontName_[i] = new QListWidget(this);
    lstFontName_[i]->setObjectName(ikizAdi(QStringLiteral("lstFontName"), i));
    lstFontName_[i]->setSortingEnabled(true);
    lstFontName_[i]->setFixedHeight(90);
    lstFontName_[i]->setMinimumWidth(170);
    lstFontSize_[i] = new QListWidget(this);
    lstFontSize_[i]->setObjectName(ikizAdi(QStringLiteral("lstFontSize"), i));
    lstFontSize_[i]->setFixedHeight(90);
    lstFontSize_[i]->setMaximumWidth(60);
    for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) lstFontSize_[i]->addItem(QString::number(s));
    optDikey_[i] = new QRadioButton(QStringLiteral("Dikey"), this);
    optDikey_[i]->setObjectName(ikizAdi(QStringLiteral("optDikey"), i));
    optYatay_[i] = new QRadioButton(QStringLiteral("Yatay"), this);
    optYatay_[i]->setObjectName(ikizAdi(QStringLiteral("optYatay"), i));
    imgDikey_[i] = new QLabel(this);
    imgDikey_[i]->setObjectName(ikizAdi(QStringLiteral("imgDikey"), i));
    imgDikey_[i]->setPixmap(sayfaResmi(true));
    // A QLabel has no click signal, so eventFilter() turns a mouse release on the picture into a
    // choice of orientation.
    imgDikey_[i]->installEventFilter(this);
    imgYatay_[i] = new QLabel(this);
    imgYatay_[i]->setObjectName(ikizAdi(QStringLiteral("imgYatay"), i));
    imgYatay_[i]->setPixmap(sayfaResmi(false));
    imgYatay_[i]->installEventFilter(this);
    trvGrup_[i] = new mvx::ui::CheckTree(this);
    trvGrup_[i]->setObjectName(ikizAdi(QStringLiteral("trvGrup"), i));
    trvGrup_[i]->setMinimumHeight(120);
  }
  // yukle() ticks the stored group in tree 0 and bilgiler() reads it from there; tree 1 on the
  // last tab depends on this link to stay in step.
  trvGrup_[0]->setTwin(trvGrup_[1]);

  // Turning the mark on copies the detail height at once. Later changes of either height are
  // carried over by yukseklikDegisti(), which asks this same mark.
  isaretIkizi(QStringLiteral("chkYansitmaNakliYekun"), QStringLiteral("'Nakli Yekün' bölümüne yansıtılsın"), [this](bool on) {
    if (on) kutuYaz(QString::fromLatin1(kYukseklikKutulari[NakliYekun]), kutu(QString::fromLatin1(kYukseklikKutulari[Detay]))->son);
  });
  isaretIkizi(QStringLiteral("chkYansitmaSayfaSonu"), QStringLiteral("'Sayfa Sonu' bölümüne yansıtılsın"), [this](bool on) {
    if (on) kutuYaz(QString::fromLatin1(kYukseklikKutulari[SayfaSonu]), kutu(QString::fromLatin1(kYukseklikKutulari[Detay]))->son);
  });
  isaretIkizi(QStringLiteral("chkUst"), QStringLiteral("Üst"));
  isaretIkizi(QStringLiteral("chkAlt"), QStringLiteral("Alt"));
  isaretIkizi(QStringLiteral("chkSol"), QStringLiteral("Sol"));
  isaretIkizi(QStringLiteral("chkSag"), QStringLiteral("Sağ"));
  isaretIkizi(QStringLiteral("chkAyrac"), QStringLiteral("Binlik ayracı kullan ( , )"));
  for (const char* ad : kGorunsunIsaretleri) {
    isaretIkizi(QString::fromLatin1(ad), QString());
    // Out of sight, but not without effect: yukle() sets these marks from the gorunsun flags and
    // bilgiler() reads them back, so the flags pass through the dialog unchanged.
    isaret(0, QString::fromLatin1(ad))->setVisible(false);
    isaret(1, QString::fromLatin1(ad))->setVisible(false);
  }

  auto* ana = new QVBoxLayout(this);
  sekmeler_ = new QTabWidget(this);
  sekmeler_->setObjectName(QStringLiteral("sstParametreler"));
  const QString basliklar[] = {QStringLiteral("Rapor Adı-Gurubu"), QStringLiteral("Sayfa Ayarları"), QStringLiteral("Boşluk Ayarları"),
                               QStringLiteral("Bölümler"), QStringLiteral("Tüm Ayarlar")};
  // The frames look their controls up by name and use the result directly, so the boxes, marks and
  // lists have to exist before this loop.
  for (int s = 0; s < 5; ++s) sekmeler_->addTab(sekmeOlustur(s), basliklar[s]);
  ana->addWidget(sekmeler_, 1);
  auto* dugmeler = new QHBoxLayout;
  cmdGeri_ = mvx::ui::namedButton(this, QStringLiteral("cmdGeri"), QStringLiteral("< &Geri"));
  cmdIleri_ = mvx::ui::namedButton(this, QStringLiteral("cmdIleri"), QStringLiteral("&İleri >"));
  QPushButton* iptal = mvx::ui::namedButton(this, QStringLiteral("cmdIptal"), QStringLiteral("&İptal"));
  // Enter presses an auto-default button in a QDialog; switched off, so that Enter can walk the
  // chain of boxes below instead.
  for (QPushButton* b : {cmdGeri_, cmdIleri_, iptal}) b->setAutoDefault(false);
  dugmeler->addStretch(1);
  dugmeler->addWidget(cmdGeri_);
  dugmeler->addWidget(cmdIleri_);
  dugmeler->addWidget(iptal);
  ana->addLayout(dugmeler);

  // Enter chains, the same on the main boxes and on their twins.
  auto* zincir = new EnterZinciri(this);
  const std::pair<const char*, const char*> sira[] = {
      {"txtlngTabloNo", "txttxtTabloAdi"},
      {"txttxtTabloAdi", "txttxtAciklama"},
      {"txtintGenislik", "txtintYukseklik"},
      {"txtintMarginUst", "txtintMarginAlt"},
      {"txtintMarginAlt", "txtintMarginSol"},
      {"txtintMarginSol", "txtintMarginSag"},
      {"txtintYukseklikSayfaBaslik", "txtintYukseklikNakliYekun"},
      {"txtintYukseklikNakliYekun", "txtintYukseklikDetay"},
      {"txtintYukseklikDetay", "txtintYukseklikSayfaSonu"},
      {"txtintYukseklikSayfaSonu", "txtintYukseklikRaporSonu"},
  };
  for (int i = 0; i < 2; ++i) {
    for (const auto& [kimden, kime] : sira) zincir->ekle(kutu(QString::fromLatin1(kimden))->e[i], kutu(QString::fromLatin1(kime))->e[i]);
    zincir->ekle(kutu(QStringLiteral("txttxtAciklama"))->e[i], trvGrup_[i]);
  }

  for (int i = 0; i < 2; ++i) {
    connect(lstSayfaTuru_[i], &QListWidget::currentRowChanged, this, [this](int tur) { sayfaTuruSecildi(tur); });
    // clicked and not toggled: yonSecildi() sets the buttons with setChecked(), which sends no
    // clicked, so the handler does not call itself.
    connect(optDikey_[i], &QRadioButton::clicked, this, [this] { yonSecildi(true); });
    connect(optYatay_[i], &QRadioButton::clicked, this, [this] { yonSecildi(false); });
    connect(lstFontName_[i], &QListWidget::itemClicked, this, [this, i](QListWidgetItem* oge) {
      // Both font lists hold the same families in sorted order, so a row number means the same
      // font in each.
      const int satir = lstFontName_[i]->row(oge);
      kutuYaz(QStringLiteral("txtFontName"), oge->text());
      QSignalBlocker b(lstFontName_[1 - i]);
      lstFontName_[1 - i]->setCurrentRow(satir);
    });
    connect(lstFontSize_[i], &QListWidget::itemClicked, this, [this, i](QListWidgetItem* oge) {
      const int satir = lstFontSize_[i]->row(oge);
      kutuYaz(QStringLiteral("txtbytFontSize"), oge->text());
      QSignalBlocker b(lstFontSize_[1 - i]);
      lstFontSize_[1 - i]->setCurrentRow(satir);
    });
  }
  // Connected only after the tabs are in: adding the first one already sends currentChanged, and
  // sekmeDegisti() uses cmdGeri_ and cmdIleri_, which are made later than the tabs.
  connect(sekmeler_, &QTabWidget::currentChanged, this, [this](int s) { sekmeDegisti(s); });
  connect(cmdGeri_, &QPushButton::clicked, this, [this] { Geri(); });
  connect(cmdIleri_, &QPushButton::clicked, this, [this] { Ileri(); });
  connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where Kutu is a complete type, because the unique_ptr elements of kutular_ have to
// delete it.
frmSayfaAyarlari::~frmSayfaAyarlari() = default;

// ---- controls and their twins -------------------------------------------------------------------

frmSayfaAyarlari::Kutu* frmSayfaAyarlari::yeniKutu(const QString& ad, bool sayisal, qint64 enAz, qint64 enCok, int uzunluk) {
  auto k = std::make_unique<Kutu>();
  k->ad = ad;
  k->sayisal = sayisal;
  k->enAz = enAz;
  k->enCok = enCok;
  for (int i = 0; i < 2; ++i) {
    k->e[i] = new QLineEdit(this);
    k->e[i]->setObjectName(ikizAdi(ad, i));
    if (uzunluk > 0) {
      k->e[i]->setMaxLength(uzunluk);
      k->e[i]->setMinimumWidth(200);
    }
    if (sayisal) {
      k->e[i]->setMinimumWidth(60);
      k->e[i]->setMaximumWidth(80);
    }
    // The connection keeps a plain pointer to the Kutu. It stays valid while kutular_ grows, since
    // only the unique_ptr is moved and not the object it owns.
    connect(k->e[i], &QLineEdit::textChanged, this, [this, p = k.get()](const QString& metin) { kutuDegisti(*p, metin); });
  }
  kutular_.push_back(std::move(k));
  return kutular_.back().get();
}

frmSayfaAyarlari::Kutu* frmSayfaAyarlari::kutu(const QString& ad) const {
  // Both names of a pair lead to the same Kutu: 'txtFontName2' finds the one made as
  // 'txtFontName'. An unknown name gives null, so a caller that uses the result directly must pass
  // a name made in the constructor.
  for (const auto& k : kutular_)
    if (k->ad == ad || ikizAdi(k->ad, 1) == ad) return k.get();
  return nullptr;
}

QString frmSayfaAyarlari::kutuMetni(const char* ad) const {
  // Gives the accepted text, and an empty one for an unknown name.
  const Kutu* k = kutu(QString::fromLatin1(ad));
  return k ? k->son : QString();
}

void frmSayfaAyarlari::kutuYaz(const QString& ad, const QString& metin) {
  // Writes to the first line edit only; its textChanged signal runs kutuDegisti(), which checks
  // the text and fills the twin, so values set by code obey the same range as typed ones. Text
  // equal to the present one sends no signal, and that is what ends the chain of mirrored heights
  // in yukseklikDegisti().
  if (Kutu* k = kutu(ad)) k->e[0]->setText(metin);
}

void frmSayfaAyarlari::kutuDegisti(Kutu& k, const QString& metin) {
  // Runs on a change of either line edit. The accepted text is settled and stored in son first,
  // then both line edits are brought to it, and only then do the dependent parts react, because
  // they read son.
  QString kabul = metin;
  if (k.sayisal) {
    // For the font size TamSayiDenetle() serves as a test only: with an empty fallback, an empty
    // answer counts as refused. The typed text itself is then kept, or son is put back. Other
    // number boxes take the text the function returns.
    if (k.yazildigiGibi)  // kept as typed when it is a number of the range
      kabul = metin.isEmpty() || !TamSayiDenetle(metin, QString(), k.enAz, k.enCok).isEmpty() ? metin : k.son;
    else
      kabul = TamSayiDenetle(metin, k.son, k.enAz, k.enCok);
  }
  k.son = kabul;
  // Works in both directions: the twin gets the new text, and the edited box gets the old one back
  // if the entry was refused. Signals are blocked so that setText() does not enter this method
  // again.
  for (QLineEdit* e : k.e)
    if (e->text() != kabul) {
      QSignalBlocker b(e);
      const int imlec = e->cursorPosition();
      e->setText(kabul);
      // setText() moves the cursor to the end. It is put back where it was, but not past the text:
      // from position 5 it goes to 3 when the accepted text has 3 characters.
      e->setCursorPosition(qMin(imlec, int(kabul.size())));
    }
  if (k.ad == QLatin1String("txtFontName")) {
    fontAdiDegisti();
  } else if (k.ad == QLatin1String("txtbytFontSize")) {
    for (QListWidget* l : lstFontSize_) {
      QSignalBlocker b(l);
      const QList<QListWidgetItem*> bulunan = l->findItems(kabul, Qt::MatchExactly);
      if (bulunan.isEmpty()) l->setCurrentRow(-1);
      else l->setCurrentItem(bulunan.front());
    }
  } else if (k.ad.startsWith(QLatin1String("txtintYukseklik")) && k.ad != QLatin1String("txtintYukseklik")) {
    // The prefix also fits the page height box, 'txtintYukseklik' itself; that one is excluded
    // above and gets the plain preview refresh.
    yukseklikDegisti(k.ad);
  } else {
    onizlemeleriYenile();
  }
}

void frmSayfaAyarlari::fontAdiDegisti() {
  const QString ad = kutu(QStringLiteral("txtFontName"))->son;
  // Marks the typed font in both lists. A name that is not found stays in the box and only the
  // marking goes, so a font missing on this computer can still be kept in the settings.
  for (QListWidget* l : lstFontName_) {
    QSignalBlocker b(l);
    const QList<QListWidgetItem*> bulunan = l->findItems(ad, Qt::MatchFixedString);  // without regard to case
    if (bulunan.isEmpty()) {
      l->setCurrentRow(-1);
      l->clearSelection();
    } else {
      l->setCurrentItem(bulunan.front());
    }
  }
}

QCheckBox* frmSayfaAyarlari::isaret(int hangisi, const QString& ad) const {
  // Searches by the plain name of the pair; hangisi is 0 for the box on its own tab and 1 for the
  // one on the last tab. An unknown name gives null.
  for (QCheckBox* c : isaretler_)
    if (c->objectName() == ikizAdi(ad, hangisi)) return c;
  return nullptr;
}

// sonra runs once per change, whichever box was clicked, because the twin is set with its signals
// blocked. It also runs when yukle() changes a mark, but not when the mark already has the wanted
// state.
void frmSayfaAyarlari::isaretIkizi(const QString& ad, const QString& baslik, std::function<void(bool)> sonra) {
  std::array<QCheckBox*, 2> ikiz{};
  for (int i = 0; i < 2; ++i) {
    ikiz[i] = new QCheckBox(baslik, this);
    ikiz[i]->setObjectName(ikizAdi(ad, i));
    isaretler_ << ikiz[i];
  }
  for (int i = 0; i < 2; ++i)
    connect(ikiz[i], &QCheckBox::toggled, this, [this, diger = ikiz[1 - i], sonra](bool on) {
      {
        QSignalBlocker b(diger);
        diger->setChecked(on);
      }
      if (sonra) sonra(on);
    });
}

// ---- paper, orientation, heights --------------------------------------------------------------

void frmSayfaAyarlari::sayfaTuruSecildi(int tur) {
  // The list that sent the signal already stands on tur. The other one is moved silently, so the
  // rest runs once.
  for (QListWidget* l : lstSayfaTuru_)
    if (l->currentRow() != tur) {
      QSignalBlocker b(l);
      l->setCurrentRow(tur);
    }
  Kutu* g = kutu(QStringLiteral("txtintGenislik"));
  Kutu* y = kutu(QStringLiteral("txtintYukseklik"));
  // A type with known measures fills the two size boxes and locks them; the orientation is part of
  // the question. The custom type unlocks and empties them instead. When neither case holds, the
  // boxes stay as they are.
  if (const auto olcu = SayfaOlcusu(tur, optDikey_[0]->isChecked())) {
    kutuYaz(g->ad, QString::number(olcu->first));
    kutuYaz(y->ad, QString::number(olcu->second));
    for (QLineEdit* e : {g->e[0], g->e[1], y->e[0], y->e[1]}) e->setEnabled(false);
  } else if (tur == OzelBoyut) {
    for (QLineEdit* e : {g->e[0], g->e[1], y->e[0], y->e[1]}) e->setEnabled(true);
    kutuYaz(g->ad, QString());
    kutuYaz(y->ad, QString());
  }
}

void frmSayfaAyarlari::yonSecildi(bool dikey) {
  for (int i = 0; i < 2; ++i) {
    optDikey_[i]->setChecked(dikey);
    optYatay_[i]->setChecked(!dikey);
  }
  if (const auto olcu = SayfaOlcusu(lstSayfaTuru_[0]->currentRow(), dikey)) {
    kutuYaz(QStringLiteral("txtintGenislik"), QString::number(olcu->first));
    kutuYaz(QStringLiteral("txtintYukseklik"), QString::number(olcu->second));
  } else {
    // Entered sizes are exchanged, as the paper is turned.
    const QString g = kutu(QStringLiteral("txtintGenislik"))->son;
    const QString y = kutu(QStringLiteral("txtintYukseklik"))->son;
    // Both texts are copied out before the first write, because kutuYaz() replaces son: 100 by 200
    // becomes 200 by 100.
    kutuYaz(QStringLiteral("txtintGenislik"), y);
    kutuYaz(QStringLiteral("txtintYukseklik"), g);
  }
  onizlemeleriYenile();
}

void frmSayfaAyarlari::yukseklikDegisti(const QString& ad) {
  // Each kutuYaz() below comes back here for the box it changed, so a height travels on. With both
  // marks set, 12 typed for the carry-over section goes to the detail, whose own call sends 12 to
  // the page end. Writes that find 12 already in place send no signal, and the chain stops.
  const bool nakli = isaret(0, QStringLiteral("chkYansitmaNakliYekun"))->isChecked();
  const bool sonu = isaret(0, QStringLiteral("chkYansitmaSayfaSonu"))->isChecked();
  const QString detay = QString::fromLatin1(kYukseklikKutulari[Detay]);
  const QString metin = kutu(ad)->son;
  // A mirrored section is as high as the detail.
  if (ad == QLatin1String(kYukseklikKutulari[NakliYekun]) && nakli) kutuYaz(detay, metin);
  if (ad == detay) {
    if (nakli) kutuYaz(QString::fromLatin1(kYukseklikKutulari[NakliYekun]), metin);
    if (sonu) kutuYaz(QString::fromLatin1(kYukseklikKutulari[SayfaSonu]), metin);
  }
  if (ad == QLatin1String(kYukseklikKutulari[SayfaSonu]) && sonu) kutuYaz(detay, metin);
  onizlemeleriYenile();
}

void frmSayfaAyarlari::onizlemeleriYenile() {
  // Only asks for a repaint: several changes in a row can be drawn together, and the drawing
  // functions read the boxes at that time. A slot without a preview is skipped.
  for (QWidget* w : onizlemeler_)
    if (w) w->update();
}

bool frmSayfaAyarlari::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() == QEvent::MouseButtonRelease) {
    for (int i = 0; i < 2; ++i)
      if (nesne == imgDikey_[i] || nesne == imgYatay_[i]) {
        yonSecildi(nesne == imgDikey_[i]);
        return true;
      }
  }
  return QDialog::eventFilter(nesne, olay);
}

// ---- tabs ---------------------------------------------------------------------------------------

QWidget* frmSayfaAyarlari::adCercevesi(int i, QWidget* sahip) {
  // i picks the member of each pair: 0 for the setting's own tab, 1 for the last tab. The other
  // frame builders use it the same way. A widget can stand in one place only, hence the second
  // set.
  auto* c = cerceve(QStringLiteral("Rapor Adı"), sahip);
  auto* d = new QGridLayout(c);
  d->addWidget(new QLabel(QStringLiteral("Rapor No"), c), 0, 0);
  d->addWidget(kutu(QStringLiteral("txtlngTabloNo"))->e[i], 0, 1, Qt::AlignLeft);
  d->addWidget(new QLabel(QStringLiteral("Rapor Adı"), c), 1, 0);
  d->addWidget(kutu(QStringLiteral("txttxtTabloAdi"))->e[i], 1, 1);
  d->addWidget(new QLabel(QStringLiteral("Açıklama"), c), 2, 0);
  d->addWidget(kutu(QStringLiteral("txttxtAciklama"))->e[i], 2, 1);
  d->setColumnStretch(1, 1);
  // The first tab shows its group tree in a separate frame, made in sekmeOlustur(); the last tab
  // has it in here.
  if (i == 1) {
    d->addWidget(new QLabel(QStringLiteral("Gurubu"), c), 3, 0, Qt::AlignTop);
    d->addWidget(trvGrup_[1], 3, 1);
  }
  return c;
}

QWidget* frmSayfaAyarlari::kagitCercevesi(int i, QWidget* sahip) {
  auto* c = cerceve(QStringLiteral("Kağıt Boyutu"), sahip);
  auto* d = new QGridLayout(c);
  d->addWidget(lstSayfaTuru_[i], 0, 0, 3, 1);
  d->addWidget(new QLabel(QStringLiteral("Genişlik"), c), 0, 1);
  d->addWidget(kutu(QStringLiteral("txtintGenislik"))->e[i], 0, 2);
  d->addWidget(new QLabel(QStringLiteral("mm"), c), 0, 3);
  d->addWidget(new QLabel(QStringLiteral("Yükseklik"), c), 1, 1);
  d->addWidget(kutu(QStringLiteral("txtintYukseklik"))->e[i], 1, 2);
  d->addWidget(new QLabel(QStringLiteral("mm"), c), 1, 3);
  return c;
}

QWidget* frmSayfaAyarlari::yonCercevesi(int i, QWidget* sahip) {
  auto* c = cerceve(QStringLiteral("Yazdırma Yönü"), sahip);
  auto* d = new QGridLayout(c);
  d->addWidget(imgDikey_[i], 0, 0, Qt::AlignCenter);
  d->addWidget(optDikey_[i], 0, 1);
  d->addWidget(imgYatay_[i], 1, 0, Qt::AlignCenter);
  d->addWidget(optYatay_[i], 1, 1);
  return c;
}

QWidget* frmSayfaAyarlari::boslukCercevesi(int i, QWidget* sahip) {
  auto* c = cerceve(QStringLiteral("Boşluk Ayarları"), sahip);
  auto* d = new QGridLayout(c);
  for (int m = 0; m < 4; ++m) {
    d->addWidget(new QLabel(QString::fromUtf8(kMarginEtiketleri[m]), c), m, 0);
    d->addWidget(kutu(QString::fromLatin1(kMarginKutulari[m]))->e[i], m, 1);
    d->addWidget(new QLabel(QStringLiteral("mm"), c), m, 2);
  }
  return c;
}

QWidget* frmSayfaAyarlari::varsayilanCercevesi(int i, QWidget* sahip) {
  auto* c = cerceve(QStringLiteral("Varsayılan Saha Özellikleri"), sahip);
  auto* d = new QGridLayout(c);
  auto* yazi = cerceve(QStringLiteral("Yazı Tipi"), c);
  auto* yd = new QGridLayout(yazi);
  yd->addWidget(new QLabel(QStringLiteral("Yazı Tipi"), yazi), 0, 0);
  yd->addWidget(new QLabel(QStringLiteral("Boyut"), yazi), 0, 1);
  yd->addWidget(kutu(QStringLiteral("txtFontName"))->e[i], 1, 0);
  yd->addWidget(kutu(QStringLiteral("txtbytFontSize"))->e[i], 1, 1);
  yd->addWidget(lstFontName_[i], 2, 0);
  yd->addWidget(lstFontSize_[i], 2, 1);
  auto* cizgi = cerceve(QStringLiteral("Çerçeve"), c);
  auto* cd = new QGridLayout(cizgi);
  cd->addWidget(isaret(i, QStringLiteral("chkUst")), 0, 0);
  cd->addWidget(isaret(i, QStringLiteral("chkAlt")), 0, 1);
  cd->addWidget(isaret(i, QStringLiteral("chkSol")), 1, 0);
  cd->addWidget(isaret(i, QStringLiteral("chkSag")), 1, 1);
  d->addWidget(yazi, 0, 0, 2, 1);
  d->addWidget(cizgi, 0, 1);
  d->addWidget(isaret(i, QStringLiteral("chkAyrac")), 1, 1, Qt::AlignTop);
  return c;
}

QWidget* frmSayfaAyarlari::yansitmaCercevesi(int i, QWidget* sahip) {
  auto* c = cerceve(QStringLiteral("Yansıtma"), sahip);
  auto* d = new QVBoxLayout(c);
  d->addWidget(new QLabel(QStringLiteral("'Detay' bölümündeki değişiklikler otomatik olarak;"), c));
  d->addWidget(isaret(i, QStringLiteral("chkYansitmaNakliYekun")));
  d->addWidget(isaret(i, QStringLiteral("chkYansitmaSayfaSonu")));
  return c;
}

QWidget* frmSayfaAyarlari::yukseklikCercevesi(int i, QWidget* sahip) {
  auto* c = cerceve(QStringLiteral("Bölüm Yükseklikleri"), sahip);
  auto* d = new QGridLayout(c);
  auto* gorunsun = new QLabel(QStringLiteral("Görünsün"), c);
  // Heading for the column of gorunsun marks, hidden as they are.
  gorunsun->setVisible(false);
  d->addWidget(gorunsun, 0, 3);
  for (int b = 0; b < kBolumSayisi; ++b) {
    d->addWidget(new QLabel(QString::fromUtf8(kYukseklikEtiketleri[b]), c), b + 1, 0);
    d->addWidget(kutu(QString::fromLatin1(kYukseklikKutulari[b]))->e[i], b + 1, 1);
    d->addWidget(new QLabel(QStringLiteral("mm"), c), b + 1, 2);
    d->addWidget(isaret(i, QString::fromLatin1(kGorunsunIsaretleri[b])), b + 1, 3);
  }
  return c;
}

QWidget* frmSayfaAyarlari::sekmeOlustur(int sekme) {
  auto* s = new QWidget(this);
  auto* d = new QGridLayout(s);
  auto aciklamalar = [&](std::initializer_list<QString> metinler) {
    auto* c = cerceve(QStringLiteral("Açıklamalar"), s);
    auto* cd = new QVBoxLayout(c);
    for (const QString& m : metinler) cd->addWidget(yardim(m, c));
    cd->addStretch(1);
    return c;
  };
  // hangisi is the slot through which onizlemeleriYenile() reaches the preview, so two previews
  // must not share one.
  auto gorunum = [&](int hangisi, std::function<void(QPainter&, QSizeF)> ciz, QSize boyut) {
    auto* c = cerceve(QStringLiteral("Görünüm"), s);
    auto* cd = new QVBoxLayout(c);
    onizlemeler_[size_t(hangisi)] = new Onizleme(std::move(ciz), boyut, c);
    cd->addWidget(onizlemeler_[size_t(hangisi)]);
    return c;
  };
  // Reads the box at each paint and not when the tab is built, so a repaint is enough to show a
  // new value. The drawing functions hold a copy of this lambda, since they outlive the call. An
  // empty box counts as 0.
  auto mm = [this](const char* ad) { return kutuMetni(ad).toDouble(); };
  switch (sekme) {
    case 0: {
      d->addWidget(adCercevesi(0, s), 0, 0);
      auto* grup = cerceve(QStringLiteral("Rapor Gurubu"), s);
      auto* gd = new QVBoxLayout(grup);
      gd->addWidget(trvGrup_[0]);
      d->addWidget(grup, 1, 0);
      d->addWidget(aciklamalar({QStringLiteral("'Rapor No' ve 'Rapor Adı' girilmesi zorunlu bilgilerdir.'Açıklama' bilgisi için raporu "
                                               "tanımakta kolaylık sağlayacak herhangi bir bilgi girebilirsiniz."),
                                QStringLiteral("Herhangi bir gruba dahil edilmemiş olan raporlar, ana menüde program tarafından "
                                               "otomatik olarak oluşturulan 'Diğer Raporlar' isimli bir grup altında toplanırlar.")}),
                   0, 1, 2, 1);
      d->setColumnStretch(0, 3);
      d->setColumnStretch(1, 2);
      break;
    }
    case 1:
      d->addWidget(kagitCercevesi(0, s), 0, 0);
      d->addWidget(yonCercevesi(0, s), 0, 1);
      // One tenth of the page.
      d->addWidget(gorunum(0,
                           [mm](QPainter& r, QSizeF alan) {
                             // 567 twips make a centimetre, so a millimetre is 56.7 and a tenth of
                             // that 5.67. A page 210 mm wide becomes 1190.7 twips, about 79
                             // pixels.
                             const QSizeF sayfa(mm("txtintGenislik") * 567 / 100, mm("txtintYukseklik") * 567 / 100);
                             r.setPen(QPen(Qt::black, 15));
                             r.setBrush(Qt::white);
                             r.drawRect(QRectF(QPointF((alan.width() - sayfa.width()) / 2, (alan.height() - sayfa.height()) / 2), sayfa));
                           },
                           QSize(170, 170)),
                   0, 2, 2, 1);
      d->addWidget(varsayilanCercevesi(0, s), 1, 0, 1, 2);
      d->addWidget(aciklamalar({QStringLiteral("Varsayılan Saha Özellikleri bölümünde girilen değerler; ilgili saha özelliklerinin, "
                                               "yeni bir sahanın dizayna eklendiği anda alacağı değerlerdir.")}),
                   2, 0, 1, 3);
      break;
    case 2:
      d->addWidget(boslukCercevesi(0, s), 0, 0);
      // One fifth of the page, the margins dotted.
      d->addWidget(gorunum(1,
                           [mm](QPainter& r, QSizeF alan) {
                             // A fifth of 56.7 twips is 11.34 per millimetre: a page 297 mm high
                             // takes about 225 of the 300 pixels the preview has at least.
                             const double k = 567.0 / 50.0;
                             const QSizeF sayfa(mm("txtintGenislik") * k, mm("txtintYukseklik") * k);
                             const QRectF s(QPointF((alan.width() - sayfa.width()) / 2, (alan.height() - sayfa.height()) / 2), sayfa);
                             r.setPen(QPen(Qt::black, 15));
                             r.setBrush(Qt::white);
                             r.drawRect(s);
                             // Margins are measured inwards from the edges of the drawn page, so
                             // top and left are added while bottom and right are subtracted.
                             const double ust = s.top() + mm("txtintMarginUst") * k, alt = s.bottom() - mm("txtintMarginAlt") * k;
                             const double sol = s.left() + mm("txtintMarginSol") * k, sag = s.right() - mm("txtintMarginSag") * k;
                             r.setPen(QPen(Qt::black, 15, Qt::DotLine));
                             r.drawLine(QPointF(sol, ust), QPointF(sag, ust));
                             r.drawLine(QPointF(sol, alt), QPointF(sag, alt));
                             r.drawLine(QPointF(sol, ust), QPointF(sol, alt));
                             r.drawLine(QPointF(sag, ust), QPointF(sag, alt));
                           },
                           QSize(300, 300)),
                   0, 1, 2, 1);
      d->addWidget(aciklamalar({QStringLiteral("Boşluk Ayarları bölümünde, sayfanın üstünden, altından, solundan ve sağından ne kadar "
                                               "boşluk bırakılacağı milimetre cinsinden girilir.")}),
                   1, 0);
      break;
    case 3:
      d->addWidget(yukseklikCercevesi(0, s), 0, 0);
      d->addWidget(yansitmaCercevesi(0, s), 1, 0);
      // One band per section, 100 twips apart.
      d->addWidget(gorunum(2,
                           [mm](QPainter& r, QSizeF alan) {
                             double ust = 0;
                             r.setPen(QPen(Qt::black, 15));
                             r.setBrush(Qt::white);
                             for (const char* ad : kYukseklikKutulari) {
                               // The same tenth scale as in the page preview: 30 mm give 170.1
                               // twips, about 11 pixels. The bands are stacked in table order, and
                               // a section of height 0 still moves the next one down by the gap.
                               const double h = mm(ad) * 567 / 100;
                               r.drawRect(QRectF(150, ust, alan.width() - 300, h));
                               ust += h + 100;
                             }
                           },
                           QSize(200, 200)),
                   0, 1, 2, 1);
      d->addWidget(
          aciklamalar(
              {QStringLiteral("'Yansıtma Bölümünde' yapılan seçime göre, detay bölümüne eklenen her saha 'Nakli Yekün' ve/veya 'Sayfa "
                              "Sonu' bölümlerine de eklenir. Detay bölümüne eklenen saha eğer toplanabilir bir saha ise,yansıtma yapılan "
                              "bölüme o sahanın nakli yekünü olarak eklenir.Eğer ad,soyad,sıra no  gibi toplanamaz bir saha ise, "
                              "yansıtma yapılan bölüme boş bir metin sahası eklenir.Yansıtma yapılan bölümündeki sahanın yeri ve "
                              "boyutları detaydan bağımsız olarak değiştirilemez.Bu sahalar silinemez,kesilemez. Detay bölümde yapılan "
                              "sahanın yeri ve boyutları ile ilgili değişiklikler otomatik olarak yansıtma yapılan bölüme de "
                              "yansıtılır.Sahanın diğer özelliklerine ait değişiklikler bu kapsamın dışında tutulmuştur."),
               QStringLiteral("Dizayn ekranında bir bölümün yüksekliğini ilgili bölümün altındaki bantı yukarı/aşağı çekerek "
                              "değiştirebilirsiniz.")}),
          2, 0, 1, 2);
      break;
    default:
      d->addWidget(adCercevesi(1, s), 0, 0, 2, 1);
      d->addWidget(kagitCercevesi(1, s), 0, 1);
      d->addWidget(yonCercevesi(1, s), 0, 2);
      d->addWidget(boslukCercevesi(1, s), 1, 1);
      d->addWidget(yansitmaCercevesi(1, s), 1, 2);
      d->addWidget(varsayilanCercevesi(1, s), 2, 0, 1, 2);
      d->addWidget(yukseklikCercevesi(1, s), 2, 2);
      break;
  }
  return s;
}

void frmSayfaAyarlari::sekmeDegisti(int sekme) {
  // On the last tab the next button reads as OK, in step with Ileri(), which calls Tamam() there.
  // The 4 in both places is the index of that tab and has to change if tabs are added.
  cmdGeri_->setVisible(sekme >= 1);
  cmdIleri_->setText(sekme == 4 ? QStringLiteral("&Tamam") : QStringLiteral("&İleri >"));
  switch (sekme) {
    case 1: lstSayfaTuru_[0]->setFocus(); break;
    case 2: kutu(QStringLiteral("txtintMarginUst"))->e[0]->setFocus(); break;
    case 3: kutu(QString::fromLatin1(kYukseklikKutulari[0]))->e[0]->setFocus(); break;
    // Only the second members of the pairs stand on this tab, so the twin gets the focus.
    case 4: kutu(QStringLiteral("txttxtTabloAdi"))->e[1]->setFocus(); break;
    default: break;
  }
}

void frmSayfaAyarlari::Ileri() {
  if (sekmeler_->currentIndex() < 4)
    sekmeler_->setCurrentIndex(sekmeler_->currentIndex() + 1);
  else
    Tamam();
}

void frmSayfaAyarlari::Geri() {
  if (sekmeler_->currentIndex() > 0) sekmeler_->setCurrentIndex(sekmeler_->currentIndex() - 1);
}

// ---- loading and storing ------------------------------------------------------------------------

void frmSayfaAyarlari::yukle(const YeniDizaynBilgileri* yeniDizayn) {
  QStringList yazitipleri = QFontDatabase::families();
  for (QListWidget* l : lstFontName_) {
    l->clear();
    l->addItems(yazitipleri);
  }
  const mvx::db::Database& db = dizaynDurumu().RaporDb;
  try {
    GrupAgaciYukle(trvGrup_[0], db);
    GrupAgaciYukle(trvGrup_[1], db);
  } catch (const mvx::db::DbError& e) {
    // Qualified because the member kutu(), which looks up a text box, hides the message function
    // of the same name.
    Dizayn::kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
  }
  sekmeler_->setCurrentIndex(0);
  // setCurrentIndex(0) sends no signal when tab 0 is already the current one, so the buttons are
  // set directly.
  sekmeDegisti(0);
  yonSecildi(true);
  // The orientation is set before the paper because sayfaTuruSecildi() asks optDikey_[0]. Going
  // through -1 makes the next row change a real one, so its handler runs even if GenisForm was
  // already chosen.
  lstSayfaTuru_[0]->setCurrentRow(-1);
  lstSayfaTuru_[0]->setCurrentRow(GenisForm);

  // Writes the values that a new and a stored design have in common. kanvas is true for the stored
  // one, whose section heights come from the store when there is one.
  auto degerleriKoy = [this](const YeniDizaynBilgileri& b, bool kanvas) {
    const int margin[4] = {b.marginUst, b.marginAlt, b.marginSol, b.marginSag};
    auto yukseklikleriKoy = [&] {
      for (int i = 0; i < kBolumSayisi; ++i) {
        int y = b.yukseklikler[size_t(i)];
        // The store keeps ten times the height; the whole-number division drops the rest, so 255
        // shows as 25.
        if (kanvas && depo_) y = depo_->bolumler.yukseklik[size_t(i)] / 10;
        kutuYaz(QString::fromLatin1(kYukseklikKutulari[i]), QString::number(y));
      }
    };
    auto bayraklariKoy = [&] {
      for (int i = 0; i < kBolumSayisi; ++i) isaret(0, QString::fromLatin1(kGorunsunIsaretleri[i]))->setChecked(b.gorunsun[size_t(i)] == 1);
      isaret(0, QStringLiteral("chkYansitmaNakliYekun"))->setChecked(b.yansitmaNakliYekun == 1);
      isaret(0, QStringLiteral("chkYansitmaSayfaSonu"))->setChecked(b.yansitmaSayfaSonu == 1);
    };
    for (int m = 0; m < 4; ++m) kutuYaz(QString::fromLatin1(kMarginKutulari[m]), QString::number(margin[m]));
    // The order decides which height wins under mirroring. Take carry-over 10, detail 20, page end
    // 30, with both marks to be turned on. Heights first: turning the marks on copies the detail,
    // and all three end at 20. Marks first: each height written travels on through
    // yukseklikDegisti(), and the last of the three, 30, ends up in all.
    if (kanvas) {
      yukseklikleriKoy();
      bayraklariKoy();
    } else {
      bayraklariKoy();
      yukseklikleriKoy();
    }
    kutuYaz(QStringLiteral("txtFontName"), b.fontAdi);
    kutuYaz(QStringLiteral("txtbytFontSize"), b.fontBoyu == 0 && kanvas ? QStringLiteral("0") : QString::number(b.fontBoyu));
    isaret(0, QStringLiteral("chkSol"))->setChecked(b.borderSol == 1);
    isaret(0, QStringLiteral("chkSag"))->setChecked(b.borderSag == 1);
    isaret(0, QStringLiteral("chkUst"))->setChecked(b.borderUst == 1);
    isaret(0, QStringLiteral("chkAlt"))->setChecked(b.borderAlt == 1);
    isaret(0, QStringLiteral("chkAyrac"))->setChecked(b.binlikAyraci == QLatin1String("1"));
  };

  // A new design has no stored row to read: the values come from yeniDizayn or, without it, from a
  // default YeniDizaynBilgileri. The number and the names are not set on this path; kutulariAl()
  // can write them.
  if (bytIslem == 1) {
    degerleriKoy(yeniDizayn ? *yeniDizayn : YeniDizaynBilgileri{}, false);
    return;
  }
  const qint32 no = dizaynDurumu().AktifDizaynNo;
  kutuYaz(QStringLiteral("txtlngTabloNo"), QString::number(no));
  // The number identifies the open design, so neither line edit lets it be changed.
  for (QLineEdit* e : kutu(QStringLiteral("txtlngTabloNo"))->e) e->setEnabled(false);
  RaporAyarlari a;
  try {
    a = RaporAyarlariniOku(db, no);
  } catch (const mvx::db::DbError& e) {
    Dizayn::kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
  }
  const YeniDizaynBilgileri& b = a.b;
  kutuYaz(QStringLiteral("txttxtTabloAdi"), b.ad);
  kutuYaz(QStringLiteral("txttxtAciklama"), b.aciklama);
  // Choosing a paper type can rewrite or empty the size boxes, and yonSecildi() rewrites or swaps
  // them. The loaded sizes are therefore written after both. A type outside the known range
  // selects no row.
  lstSayfaTuru_[0]->setCurrentRow(b.sayfaTuru >= GenisForm && b.sayfaTuru <= OzelBoyut ? b.sayfaTuru : -1);
  yonSecildi(b.dikeyYatay == 0);
  // The page width the canvas shows, in millimetres rounded half up.
  const int genislik = depo_ ? int(std::floor(depo_->bolumler.genislik * 10.0 / 567.0 + 0.5)) : b.genislik;
  // The rounding at work: 11935 * 10 / 567 is 210.49 and gives 210, while 11936 gives 210.51 and
  // so 211.
  kutuYaz(QStringLiteral("txtintGenislik"), QString::number(genislik));
  kutuYaz(QStringLiteral("txtintYukseklik"), QString::number(b.yukseklik));
  degerleriKoy(b, true);
  // 0 stands for no group, as bilgiler() reports it when nothing is ticked.
  if (b.grupNo != 0) trvGrup_[0]->checkTag(b.grupNo);
  // Has to follow degerleriKoy(), which has just written b.fontBoyu to this box.
  if (!a.varsayilanVar) kutuYaz(QStringLiteral("txtbytFontSize"), QString());
}

void frmSayfaAyarlari::kutulariAl(const QString& no, const QString& ad, const QString& aciklama, int sayfaTuru, bool dikey,
                                  const QString& genislik, const QString& yukseklik) {
  kutuYaz(QStringLiteral("txtlngTabloNo"), no);
  kutuYaz(QStringLiteral("txttxtTabloAdi"), ad);
  kutuYaz(QStringLiteral("txttxtAciklama"), aciklama);
  // yonSecildi() and the row change both write the size boxes, so the given sizes come last and
  // win.
  yonSecildi(dikey);
  lstSayfaTuru_[0]->setCurrentRow(sayfaTuru);
  kutuYaz(QStringLiteral("txtintGenislik"), genislik);
  kutuYaz(QStringLiteral("txtintYukseklik"), yukseklik);
}

YeniDizaynBilgileri frmSayfaAyarlari::bilgiler() const {
  // An empty box becomes 0, because toInt() returns 0 for text that is no number.
  auto sayi = [this](const char* ad) { return kutuMetni(ad).toInt(); };
  auto isaretli = [this](const char* ad) { return isaret(0, QString::fromLatin1(ad))->isChecked() ? 1 : 0; };
  YeniDizaynBilgileri b;
  b.no = sayi("txtlngTabloNo");
  b.ad = kutuMetni("txttxtTabloAdi");
  b.aciklama = kutuMetni("txttxtAciklama");
  // currentRow() is -1 while no paper is chosen; that is passed on as 0.
  b.sayfaTuru = qMax(0, lstSayfaTuru_[0]->currentRow());
  b.dikeyYatay = optDikey_[0]->isChecked() ? 0 : 1;
  b.genislik = sayi("txtintGenislik");
  b.yukseklik = sayi("txtintYukseklik");
  b.marginUst = sayi("txtintMarginUst");
  b.marginAlt = sayi("txtintMarginAlt");
  b.marginSol = sayi("txtintMarginSol");
  b.marginSag = sayi("txtintMarginSag");
  for (int i = 0; i < kBolumSayisi; ++i) {
    b.yukseklikler[size_t(i)] = sayi(kYukseklikKutulari[i]);
    b.gorunsun[size_t(i)] = isaretli(kGorunsunIsaretleri[i]);
  }
  b.yansitmaNakliYekun = isaretli("chkYansitmaNakliYekun");
  b.yansitmaSayfaSonu = isaretli("chkYansitmaSayfaSonu");
  b.grupNo = trvGrup_[0]->checkedItem() ? mvx::ui::CheckTree::tagOf(trvGrup_[0]->checkedItem()).toInt() : 0;
  b.fontAdi = kutuMetni("txtFontName");
  b.fontBoyu = sayi("txtbytFontSize");
  b.borderSol = isaretli("chkSol");
  b.borderSag = isaretli("chkSag");
  b.borderUst = isaretli("chkUst");
  b.borderAlt = isaretli("chkAlt");
  b.binlikAyraci = QString::number(isaretli("chkAyrac"));
  return b;
}

void frmSayfaAyarlari::Tamam() {
  if (bytIslem == 1) {  // the new-design dialog checks and stores
    accept();
    return;
  }
  // The trimmed text goes back into the box, so a name of blanks counts as empty and the saved
  // name is the one shown.
  kutuYaz(QStringLiteral("txttxtTabloAdi"), kutuMetni("txttxtTabloAdi").trimmed());
  if (kutuMetni("txttxtTabloAdi").isEmpty()) {
    Dizayn::kutu(QStringLiteral("'Rapor Adı' boş geçilemez."), QStringLiteral("Eksik Bilgi"), Icon::Warning, this);
    sekmeler_->setCurrentIndex(0);
    kutu(QStringLiteral("txttxtTabloAdi"))->e[0]->setFocus();
    return;
  }
  // A page of no size cannot be laid out: "Özel Boyut" needs both sizes, as for a new design.
  const bool genislikBos = kutuMetni("txtintGenislik").isEmpty();
  if (genislikBos || kutuMetni("txtintYukseklik").isEmpty()) {
    Dizayn::kutu(QStringLiteral("'Genişlik' ve 'Yükseklik' boş geçilemez."), QStringLiteral("Eksik Bilgi"), Icon::Warning, this);
    // Tab first, then focus: sekmeDegisti() gives the focus to the paper list when this tab opens,
    // and the empty box has to get it afterwards.
    sekmeler_->setCurrentIndex(1);
    kutu(genislikBos ? QStringLiteral("txtintGenislik") : QStringLiteral("txtintYukseklik"))->e[0]->setFocus();
    return;
  }
  YeniDizaynBilgileri b = bilgiler();
  b.no = dizaynDurumu().AktifDizaynNo;
  try {
    // The store reads back what has just been saved, so it comes second. An error in either step
    // shows the message and leaves the dialog open with its entries.
    RaporAyarlariniKaydet(dizaynDurumu().RaporDb, b);
    if (depo_) depo_->BolumleriYukle(b.no);  // the canvas laid out again from the stored row
  } catch (const mvx::db::DbError& e) {
    Dizayn::kutu(e.userMessage(), windowTitle(), Icon::Critical, this);
    return;
  }
  // Reached only when nothing above failed, so the title does not change for a save that did not
  // happen; the callback may be unset.
  if (baslikDegisti) baslikDegisti(DizaynPenceresiBasligi(b.no, b.ad));
  accept();
}

}  // namespace Dizayn
