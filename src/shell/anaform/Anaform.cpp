#include "shell/anaform/Anaform.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>
#include <utility>

#include "common/BolgeselAyarlar.h"
#include "common/Dosyalar.h"
#include "common/ekran/DosyaIslemleri.h"
#include "common/CalismaDonemi.h"
#include "common/durum/Durum.h"
#include "common/durum/ProgramDonemi.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/HataKutusu.h"
#include "common/Metinler.h"
#include "common/VeritabaniAc.h"
#include "common/ekran/VeritabaniAcma.h"
#include "platform/io/Process.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandLink.h"
#include "platform/ui/MenuTree.h"
#include "platform/message/MessageService.h"
#include "common/DonemKancalari.h"
#include "shell/EkranKaydi.h"
#include "shell/Araclar.h"
#include "shell/AyDegisimi.h"
#include "shell/EkranAcici.h"
#include "shell/GeciciKlasor.h"
#include "shell/anaform/MenuKomutlari.h"

namespace {

using mvx::ui::MenuTree;

constexpr int kAgacSayisi = Haklar::kAgacSayisi;
constexpr int kAySayisi = 22;

QString surum() {
  return QStringLiteral("%1.%2.%3").arg(MVX_VERSION_MAJOR).arg(MVX_VERSION_MINOR).arg(MVX_VERSION_PATCH);
}


// A group node of the fixed trees carries an "LL" key; a report-tree group has children.
// A group node: "LL" keys in the fixed trees, "MG" keys in the report tree, or any node with children.
bool grupMu(const QTreeWidgetItem* dugum) {
  if (!dugum) return false;
  const QString anahtar = MenuTree::keyOf(dugum);
  return dugum->childCount() > 0 || anahtar.startsWith(QLatin1String("LL")) || anahtar.startsWith(QLatin1String("MG"));
}

// The node a tree handed over: its current node when that carries the text (Enter), else the
// first node of that text (a double-click does not always make its node current).
QTreeWidgetItem* dugumBul(QTreeWidget* agac, const QString& metin) {
  if (QTreeWidgetItem* d = agac->currentItem(); d && d->text(0) == metin) return d;
  for (QTreeWidgetItemIterator it(agac); *it; ++it)
    if ((*it)->text(0) == metin) return *it;
  return nullptr;
}

// True when the payroll database of the working period (institution, year) is the one open.
// The dispatcher then leaves it open: reopening it would invalidate the cursors of the screens
// still open.
bool bordroDbAcik() {
  const Durum& d = durum();
  if (!d.BordroDb.isOpen()) return false;
  const int kurumNo = d.AktifKurumNo == 0 ? 1 : d.AktifKurumNo;
  const int yil = d.CalismaTarihi.isValid() ? d.CalismaTarihi.year() : d.CalismaYili.toInt();
  const QString beklenen = QFileInfo(genelmodule::BordroDbYolu(d.ProgramYolu, kurumNo, yil)).canonicalFilePath();
  return !beklenen.isEmpty() && QFileInfo(d.BordroDb.filePath()).canonicalFilePath() == beklenen;
}


}  // namespace

anaform::anaform(AnaPencereBaglantilari baglantilar, QWidget* parent)
    : QMainWindow(parent), baglantilar_(std::move(baglantilar)) {
  setObjectName(QStringLiteral("anaform"));
  arayuzuKur();
  menuleriKur();
  BaslikYaz();
  // A screen that offers another month changes it through the month menu's path.
  Kabuk::AyDegistiriciKaydet(this, [this](int ay) { AyDegistir(ay); }, [this] { Aktiflestir(); });
  TreeYukle();
  lblVer_->setText(QStringLiteral("VER: ") + surum());
  for (int i = 0; i < kAgacSayisi; ++i) basliklar_[size_t(i)]->setText(Haklar::AgacBasligi(i));
  oldInd_ = 0;
  renkbelirle(0);
  genelmodule::CenterForm(this);
}

anaform::~anaform() = default;

// ---- building ---------------------------------------------------------------------------------

void anaform::arayuzuKur() {
  auto* merkez = new QWidget(this);
  merkez->setObjectName(QStringLiteral("merkez"));
  setCentralWidget(merkez);
  auto* ana = new QHBoxLayout(merkez);

  // The titles, each carrying the keyboard focus for its tree, with the marker of an open title.
  auto* sol = new QWidget(merkez);
  auto* baslikIzgarasi = new QGridLayout(sol);
  baslikIzgarasi->setVerticalSpacing(4);
  isaret_ = new QLabel(QStringLiteral("►"), sol);
  isaret_->setObjectName(QStringLiteral("Image7"));
  // The marker's column keeps its width while the marker is hidden: showing it moves nothing.
  QSizePolicy yerTut = isaret_->sizePolicy();
  yerTut.setRetainSizeWhenHidden(true);
  isaret_->setSizePolicy(yerTut);
  isaret_->hide();
  for (int i = 0; i < kAgacSayisi; ++i) {
    auto* baslik = new QLabel(sol);
    baslik->setObjectName(QStringLiteral("Label1_%1").arg(i));
    baslik->setFocusPolicy(Qt::StrongFocus);
    baslik->setMouseTracking(true);
    baslik->setMinimumWidth(180);
    baslik->setMargin(4);
    baslik->installEventFilter(this);
    baslikIzgarasi->addWidget(baslik, i, 1);
    basliklar_[size_t(i)] = baslik;
  }
  baslikIzgarasi->addWidget(isaret_, 0, 0);
  baslikIzgarasi->setRowStretch(kAgacSayisi, 1);
  sol->setStyleSheet(QStringLiteral("QLabel[secili=\"true\"] { background: #1f4e8c; color: white; }"));
  ana->addWidget(sol);

  auto* sag = new QVBoxLayout;
  auto* kisayolSatiri = new QHBoxLayout;
  for (int i = 0; i < Kabuk::kKisayolSayisi; ++i) {
    auto* etiket = new mvx::ui::ShortcutLabel(merkez);
    etiket->setObjectName(QStringLiteral("Lbl_KisaYol_%1").arg(i));
    etiket->setToolTip(
        QStringLiteral("Aşağıdaki menüden istediğiniz bir bölümü sağ mouse ile seçip buraya bırakabilirsiniz."));
    etiket->setFrameShape(QFrame::StyledPanel);
    etiket->setMinimumSize(110, 44);
    etiket->setAlignment(Qt::AlignCenter);
    connect(etiket, &mvx::ui::ShortcutLabel::clicked, this, [this, i] { kisayolTiklandi(i); });
    connect(etiket, &mvx::ui::ShortcutLabel::rightClicked, this, [this, i] { kisayolSagTiklandi(i); });
    connect(etiket, &mvx::ui::ShortcutLabel::menuEntryDropped, this,
            [this, i](const QString& metin, int agac) { kisayolBirakildi(i, metin, agac); });
    kisayolSatiri->addWidget(etiket);
    kisayolEtiketleri_[size_t(i)] = etiket;
  }
  sag->addLayout(kisayolSatiri);

  agacYigini_ = new QStackedWidget(merkez);
  for (int i = 0; i < kAgacSayisi; ++i) {
    auto* agac = new MenuTree(i, agacYigini_);
    agac->setObjectName(QStringLiteral("TreeView1_%1").arg(i));
    agac->installEventFilter(this);
    agac->viewport()->installEventFilter(this);
    connect(agac, &MenuTree::commandChosen, this, [this](int t, const QString& metin) { agactanKomut(t, metin); });
    agacYigini_->addWidget(agac);
    agaclar_[size_t(i)] = agac;
  }
  sag->addWidget(agacYigini_, 1);

  auto* altSatir = new QHBoxLayout;
  lblKurumAdi_ = new QLabel(merkez);
  lblKurumAdi_->setObjectName(QStringLiteral("Lbl_KurumAdi"));
  lblYil_ = new QLabel(merkez);
  lblYil_->setObjectName(QStringLiteral("Lbl_YIL"));
  lblVer_ = new QLabel(merkez);
  lblVer_->setObjectName(QStringLiteral("Lbl_Ver"));
  altSatir->addWidget(lblKurumAdi_, 1);
  altSatir->addWidget(lblYil_);
  altSatir->addWidget(lblVer_);
  sag->addLayout(altSatir);
  // The month's coefficients of another half-year, said as soon as the month is entered.
  lblKatsayiNotu_ = new QLabel(merkez);
  lblKatsayiNotu_->setObjectName(QStringLiteral("lblKatsayiNotu"));
  lblKatsayiNotu_->setWordWrap(true);
  lblKatsayiNotu_->setStyleSheet(QStringLiteral("color: rgb(139, 0, 0);"));
  lblKatsayiNotu_->hide();
  sag->addWidget(lblKatsayiNotu_);

  auto* komutSatiri = new QHBoxLayout;
  auto komutEtiketi = [&](const QString& ad, const QString& metin) {
    auto* e = new QLabel(metin, merkez);
    e->setObjectName(ad);
    mvx::ui::styleAsCommandLink(e);  // clickable; the filter below runs it on one click
    e->installEventFilter(this);
    komutSatiri->addWidget(e);
    return e;
  };
  lblYedekle_ = komutEtiketi(QStringLiteral("Lbl_Yedekle"), QStringLiteral("YEDEKLE"));
  lblKurumDegistir_ = komutEtiketi(QStringLiteral("Lbl_KurumDegistir"), QStringLiteral("Kurum Değiştir"));
  lblMenuDegistir_ = komutEtiketi(QStringLiteral("LBL_MENU_DEGISTIR"), QStringLiteral("Menü Değiştir"));
  komutSatiri->addStretch(1);
  lblCikis_ = komutEtiketi(QStringLiteral("Lbl_Cikis"), QStringLiteral("ÇIKIŞ"));
  sag->addLayout(komutSatiri);
  ana->addLayout(sag, 1);

  kisayolMenusu_ = new QMenu(QStringLiteral("Kisayol"), this);
  kisayolMenusu_->setObjectName(QStringLiteral("Kisayol"));
  QAction* sil = kisayolMenusu_->addAction(QStringLiteral("&Kısa yolu sil"));
  sil->setObjectName(QStringLiteral("mnuKisaYoluSil"));
  connect(sil, &QAction::triggered, this, [this] { kisayolSil(); });

  // Resizable from a size that shows every title and tree entry. The window returns to its normal
  // state from any other (the menu-tree window is never maximised), so it offers no maximise button.
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setMinimumSize(760, 560);
  resize(900, 620);
}

void anaform::menuleriKur() {
  QMenuBar* cubuk = menuBar();
  auto eylem = [this](QMenu* menu, const QString& ad, const QString& baslik, std::function<void()> is) {
    QAction* a = menu->addAction(baslik);
    a->setObjectName(ad);
    connect(a, &QAction::triggered, this, [is = std::move(is)] { is(); });
    return a;
  };
  // A tool runs only with the entry right of its caption.
  auto arac = [&](QMenu* menu, const QString& ad, const QString& baslik, std::function<void()> is) {
    return eylem(menu, ad, baslik, [this, baslik, is = std::move(is)] { aracCalistir(baslik, is); });
  };

  QMenu* nuvex = cubuk->addMenu(QStringLiteral("&NUVEX"));
  nuvex->setObjectName(QStringLiteral("mnuNuvex"));
  eylem(nuvex, QStringLiteral("mnuYapilanlar"), QStringLiteral("Versiyonda Yapılanlar"),
        [this] { genelmodule::KuruluBelgeyiAc(QStringLiteral("MVL_YAPILANLAR.RTF"), this); });

  QMenu* aylar = cubuk->addMenu(QStringLiteral("&Ay Değiştir"));
  aylar->setObjectName(QStringLiteral("mnuAyDegistir"));
  for (int ay = 1; ay <= kAySayisi; ++ay) {
    QAction* a = eylem(aylar, QStringLiteral("Mun_Ay_%1").arg(ay), Module_Ortak::AyMenuBasligi(ay), [this, ay] { AyDegistir(ay); });
    a->setCheckable(true);
    ayEylemleri_[size_t(ay - 1)] = a;
  }

  QMenu* ozel = cubuk->addMenu(QStringLiteral("&Özel İşlemler"));
  ozel->setObjectName(QStringLiteral("mnuOzelIslemler"));
  eylem(ozel, QStringLiteral("mnuYedekGeriYukle"), QStringLiteral("&Yedekleri Geriye Yükle"), [this] { yedekIslemi(true); });
  arac(ozel, QStringLiteral("mnuGuncelleInternet"), QStringLiteral("&Versiyon Güncelle (Internet'ten)"),
       [this] { Araclar::VersiyonGuncelle(this); });
  arac(ozel, QStringLiteral("mnuGuncelleCD"), QStringLiteral("Versiyon Güncelle (&CD'den)"),
       [this] { Araclar::VersiyonGuncelle(this); });
  eylem(ozel, QStringLiteral("mnuKullaniciDegistir"), QStringLiteral("&Kullanıcı Değiştir"), [this] { kullaniciDegistir(); });
  ozel->addSeparator();
  arac(ozel, QStringLiteral("mnuGezgin"), QStringLiteral("Windows &Gezgini"), [] { Araclar::ProgramKlasorunuAc(); });
  arac(ozel, QStringLiteral("mnuWord"), QStringLiteral("MS &WORD"), [this] {
    if (!OPEN_MSWORD()) Araclar::SistemdeYok(this);
  });
  arac(ozel, QStringLiteral("mnuExcel"), QStringLiteral("&EXCEL"), [this] {
    if (!OPEN_EXCEL()) Araclar::SistemdeYok(this);
  });
  arac(ozel, QStringLiteral("mnuKomutIstemi"), QStringLiteral("&MS-DOS Komut İstemi"), [this] { Araclar::KomutIstemiAc(this); });
  arac(ozel, QStringLiteral("mnuYaziciEkle"), QStringLiteral("Yazıcı &Ekle"), [this] { Araclar::SistemdeYok(this); });
  arac(ozel, QStringLiteral("mnuTarihSaat"), QStringLiteral("Tarih ve &Saat"), [this] { Araclar::SistemdeYok(this); });
  arac(ozel, QStringLiteral("mnuBolgeselAyarlar"), QStringLiteral("B&ölgesel Ayarlar"), [this] { Araclar::SistemdeYok(this); });
  arac(ozel, QStringLiteral("mnuAgIzleyicisi"), QStringLiteral("Ağ &İzleyicisi"), [this] { Araclar::AgIzleyicisi(this); });

  QAction* liste = cubuk->addAction(QStringLiteral("&Menu Listesi"));
  liste->setObjectName(QStringLiteral("mnuMenuListesi"));
  const QString listeBasligi = liste->text();
  connect(liste, &QAction::triggered, this, [this, listeBasligi] { aracCalistir(listeBasligi, [this] { Araclar::MenuListesi(this); }); });
}

void anaform::TreeYukle() {
  int grupNo = 0;  // group keys run over all trees
  for (int k = 0; k < kAgacSayisi; ++k) {
    MenuTree* agac = agaclar_[size_t(k)];
    agac->clear();
    const int ilk = (k + 1) * 100;
    QTreeWidgetItem* grup = nullptr;
    for (int no = ilk + 1; no < ilk + 100; ++no) {
      const QString metin = genelmodule::KaynakMetniAl(no);
      if (metin == QLatin1String("***")) break;
      const QString tur = metin.left(3).trimmed();
      if (tur == QLatin1String("*")) {
        grup = agac->addGroup(metin.mid(3).trimmed(), QStringLiteral("LL%1").arg(++grupNo));
      } else if (tur == QLatin1String("**")) {
        agac->addEntry(grup, metin.mid(3).trimmed());
      } else {
        agac->addEntry(nullptr, metin.trimmed());
      }
    }
  }
  girisleriSoldur();
}

// Greys the entries of the fixed trees that would open nothing: a screen nobody registered, a
// designer operation without the designer. (The report tree is greyed when it is rebuilt.)
void anaform::girisleriSoldur() {
  for (int k = 0; k < kAgacSayisi; ++k) {
    if (k == Haklar::kRaporAgaci) continue;
    for (QTreeWidgetItemIterator it(agaclar_[size_t(k)]); *it; ++it) {
      QTreeWidgetItem* dugum = *it;
      if (grupMu(dugum)) continue;
      const Kabuk::MenuKomutu* komut = Kabuk::MenuKomutuBul(k, dugum->text(0));
      bool acilir = false;
      if (komut && komut->tur == Kabuk::KomutTuru::DizaynIslemi)
        acilir = bool(baglantilar_.dizaynIslemi);
      else if (komut)
        acilir = Ekranlar::Kayitli(komut->formAdi) ||
                 (!komut->farkFormAdi.isEmpty() && Ekranlar::Kayitli(komut->farkFormAdi));
      dugum->setDisabled(!acilir);
    }
  }
}

void anaform::RaporAgaciYukle() {
  if (komutDerinligi_ > 0) {
    // A command is still running (a screen it opened may hold a node of this tree).
    raporAgaciBekliyor_ = true;
    return;
  }
  raporAgaciBekliyor_ = false;
  MenuTree* agac = agaclar_[Haklar::kRaporAgaci];
  agac->clear();
  try {
    if (baglantilar_.raporAgaciYukle) baglantilar_.raporAgaciYukle(agac);
  } catch (const mvx::ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    Module_Ortak::GenelHata(hata, QStringLiteral("anaform::RaporAgaciYukle"));
  }
  for (QTreeWidgetItemIterator it(agac); *it; ++it)
    if (!grupMu(*it)) (*it)->setDisabled(!baglantilar_.raporCalistir);
}

// ---- load and activation ----------------------------------------------------------------------

void anaform::Yukle() {
  try {
    show();
    basliklar_[0]->setFocus();
    setEnabled(false);
    if (baglantilar_.giris) baglantilar_.giris(this);
    BaslikYaz();
    genelmodule::OpenBordroDb();
    Kabuk::DonemNesneleriniYukle(DonemOlayi::AnaPencere);
    setEnabled(true);
    KisayolOku();
    Aktiflestir();
  } catch (const mvx::ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    Module_Ortak::GenelHata(hata, QStringLiteral("anaform::Form_Load"));
  }
}

void anaform::BaslikYaz() {
  QString baslik = QStringLiteral("NUVEX Memur Bordrosu Programı") + QStringLiteral(" (Ver : ") + surum() + u')';
  const Durum& d = durum();
  if (d.AktifKurumNo > 0)
    baslik += QStringLiteral(" (") + QString::number(d.AktifKurumNo) + QStringLiteral(" - ") + d.AktifKurumAdi + u')';
  setWindowTitle(baslik);
}

void anaform::Aktiflestir() {
  agacDegisti_ = false;
  HakBul();
  const Durum& d = durum();
  lblKurumAdi_->setText(d.AktifKurumAdi);
  if (d.AktifAy >= 1 && d.AktifAy <= 12)
    lblYil_->setText(Module_Ortak::AyAdiGetir(d.AktifAy) + QStringLiteral(" - ") + d.CalismaYili);
  else
    lblYil_->setText(d.CalismaYili + QStringLiteral(" - ") + Module_Ortak::AyAdiGetir(d.AktifAy));
  BaslikYaz();
  lblKatsayiNotu_->setText(d.donem.KatsayiNotu);
  lblKatsayiNotu_->setVisible(!d.donem.KatsayiNotu.isEmpty());
  ayIsaretle();
  SifirlamaKatsayisiOku();
  girisleriSoldur();
  RaporAgaciYukle();
}

void anaform::SifirlamaKatsayisiOku() { durum().SifirlamaKatsayisi = 1; }

void anaform::ayIsaretle() {
  const int aktif = durum().AktifAy;
  for (int ay = 1; ay <= kAySayisi; ++ay) ayEylemleri_[size_t(ay - 1)]->setChecked(ay == aktif);
}

void anaform::HakBul() {
  agacHaklari_ = Haklar::AgacHaklari(durum().SabitDb, durum().AktifKullanici);
  for (int i = 0; i < kAgacSayisi; ++i) agaclar_[size_t(i)]->setEnabled(agacHaklari_[size_t(i)]);
}

void anaform::AyDegistir(int ay) {
  if (ay < 1 || ay > kAySayisi) return;
  // The open screens of the month are asked first and show the new month afterwards.
  const bool degisti = Kabuk::AyiDegistir([ay] {
    ProgramDonemi::AyiAyarla(ay);
    try {
      Kabuk::DonemNesneleriniYukle(DonemOlayi::AyDegisti);
    } catch (const mvx::ui::ProgramEndRequested&) {
      throw;
    } catch (const std::exception& hata) {
      // Going on would calculate with the objects of another month.
      Module_Ortak::GenelHata(hata, QStringLiteral("anaform::Mun_Ay_Click"));
    }
  });
  ayIsaretle();
  if (degisti) Aktiflestir();
}

// ---- titles -------------------------------------------------------------------------------------

void anaform::TreeGoster(int agac) {
  if (agac < 0 || agac >= kAgacSayisi) return;
  agacYigini_->setCurrentIndex(agac);
  agaclar_[size_t(agac)]->raise();
}

void anaform::renkbelirle(int baslik) {
  if (baslik < 0 || baslik >= kAgacSayisi) return;
  auto* izgara = static_cast<QGridLayout*>(basliklar_[0]->parentWidget()->layout());
  if (agacAcik_) {
    izgara->addWidget(isaret_, baslik, 0);
    isaret_->show();
    return;
  }
  basliklar_[size_t(baslik)]->setFocus();
  oldInd_ = baslik;
  for (int i = 0; i < kAgacSayisi; ++i) {
    QLabel* e = basliklar_[size_t(i)];
    e->setProperty("secili", i == baslik);
    e->style()->unpolish(e);
    e->style()->polish(e);
  }
  TreeGoster(baslik);
  agaclar_[size_t(baslik)]->setEnabled(agacHaklari_[size_t(baslik)]);
  isaret_->hide();
}

void anaform::baslikTiklandi(int baslik) {
  agacAcik_ = baslik == oldInd_ ? !agacAcik_ : false;
  basliklar_[size_t(baslik)]->setFocus();
  renkbelirle(baslik);
}

bool anaform::baslikTusu(int baslik, int tus) {
  switch (tus) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right: {
      baslikTiklandi(baslik);
      MenuTree* agac = agaclar_[size_t(baslik)];
      if (agacAcik_ && agac->isEnabled() && agac->isVisible()) {
        agac->setFocus();
        if (!agac->currentItem() && agac->topLevelItemCount() > 0) agac->setCurrentItem(agac->topLevelItem(0));
      }
      return true;
    }
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (!agacAcik_) {
        const int yeni = (baslik + (tus == Qt::Key_Up ? kAgacSayisi - 1 : 1)) % kAgacSayisi;
        basliklar_[size_t(yeni)]->setFocus();
        renkbelirle(yeni);
      }
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    default:
      return false;
  }
}

bool anaform::agacTusu(int agac, int tus) {
  if (tus != Qt::Key_Left && tus != Qt::Key_Escape) return false;
  // Back to the title, which closes it.
  basliklar_[size_t(agac)]->setFocus();
  baslikTiklandi(agac);
  return true;
}

// ---- events -------------------------------------------------------------------------------------

bool anaform::eventFilter(QObject* nesne, QEvent* olay) {
  for (int i = 0; i < kAgacSayisi; ++i) {
    if (nesne == basliklar_[size_t(i)]) {
      if (olay->type() == QEvent::MouseButtonPress) {
        baslikTiklandi(i);
        return true;
      }
      if (olay->type() == QEvent::MouseMove) {
        const QPoint konum = static_cast<QMouseEvent*>(olay)->globalPosition().toPoint();
        if (konum == sonFareKonumu_) return false;
        sonFareKonumu_ = konum;
        if (i != oldInd_ && !agacAcik_) renkbelirle(i);
        return false;
      }
      if (olay->type() == QEvent::KeyPress) return baslikTusu(i, static_cast<QKeyEvent*>(olay)->key());
      return false;
    }
    MenuTree* agac = agaclar_[size_t(i)];
    if (!agac) continue;  // still being built
    if (nesne == agac && olay->type() == QEvent::KeyPress) {
      agacDegisti_ = false;
      return agacTusu(i, static_cast<QKeyEvent*>(olay)->key());
    }
    if (nesne == agac->viewport()) {
      if (olay->type() == QEvent::MouseButtonPress) {
        agacDegisti_ = false;
      } else if (olay->type() == QEvent::MouseButtonDblClick) {
        // A double-click on a group only opens or closes it in the older window; it runs nothing.
        const QPoint yer = static_cast<QMouseEvent*>(olay)->position().toPoint();
        if (grupMu(agac->itemAt(yer))) agacDegisti_ = true;
      }
      return false;
    }
  }
  // The four commands at the foot, drawn alike, answer one click alike; a double click runs its
  // command once (the release that ends it is the second click's, not a new command).
  const bool komutEtiketi =
      nesne == lblYedekle_ || nesne == lblKurumDegistir_ || nesne == lblMenuDegistir_ || nesne == lblCikis_;
  if (komutEtiketi && olay->type() == QEvent::MouseButtonDblClick) {
    ciftTiklama_ = true;
    return true;
  }
  if (komutEtiketi && olay->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(olay)->button() == Qt::LeftButton) {
    if (std::exchange(ciftTiklama_, false)) return true;
    if (nesne == lblYedekle_) {
      yedekIslemi(false);
      return true;
    }
    if (nesne == lblKurumDegistir_) {
      kurumDegistir();
      return true;
    }
    if (nesne == lblMenuDegistir_) {
      menuSecimi();
      return true;
    }
    if (nesne == lblCikis_) {
      close();
      return true;
    }
  }
  return QMainWindow::eventFilter(nesne, olay);
}

void anaform::keyPressEvent(QKeyEvent* olay) {
  if (olay->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(olay);
}

void anaform::changeEvent(QEvent* olay) {
  QMainWindow::changeEvent(olay);
  if (olay->type() == QEvent::ActivationChange && isActiveWindow() && isEnabled()) {
    // The regional conventions once each time the window comes back to the front, then the
    // labels. Queued: the conventions and the report tree yield to the event loop, which must not
    // happen inside the activation event: the click that brought the window to the front would run
    // its command (an institution change closing the screens) while Qt still holds the window it
    // is deactivating, and hand that window its deactivation after the command deleted it.
    QTimer::singleShot(0, this, [this] {
      if (!isActiveWindow() || !isEnabled() || durum().ProgramKapaniyor) return;
      Genel_Module_1::BolgeselAyarlariYap();
      Aktiflestir();
    });
  } else if (olay->type() == QEvent::WindowStateChange) {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) setWindowState(Qt::WindowNoState);
  }
}

void anaform::closeEvent(QCloseEvent* olay) {
  if (!cikisOnaylandi_) {
    mvx::ui::MessageRequest istek;
    istek.text = QStringLiteral("Programdan Çıkmak İstiyor musunuz?");
    istek.icon = mvx::ui::Icon::Question;
    istek.buttons = mvx::ui::Buttons::YesNo;
    istek.defaultAnswer = mvx::ui::Answer::No;
    if (mvx::ui::showMessage(istek, this) != mvx::ui::Answer::Yes) {
      olay->ignore();
      return;
    }
    cikisOnaylandi_ = true;
  }
  genelmodule::CloseBordroDb();
  genelmodule::CloseSabitDb();
  // Only this instance's own temporary files: another instance may share the program folder.
  Kabuk::GeciciKlasoruSil();
  olay->accept();
  QCoreApplication::quit();
}

// ---- the dispatcher -----------------------------------------------------------------------------

void anaform::agactanKomut(int agac, const QString& metin) {
  if (agacDegisti_) {
    agacDegisti_ = false;  // the double-click on a group is spent
    return;
  }
  const QTreeWidgetItem* dugum = dugumBul(agaclar_[size_t(agac)], metin);
  if (dugum && dugum->isDisabled()) return;  // a greyed entry opens nothing
  seciliDugumAnahtari_ = MenuTree::keyOf(dugum);
  seciliDugumMetni_ = dugum ? dugum->text(0) : metin;
  komutCalistir(agac, metin, false);
}

void anaform::KomutCalistir(int agac, const QString& metin) { komutCalistir(agac, metin, false); }

void anaform::komutCalistir(int agac, const QString& metin, bool kisayoldan) {
  if (agac < 0 || agac >= kAgacSayisi) return;
  ++komutDerinligi_;
  try {
    komutuYurut(agac, metin, kisayoldan);
  } catch (const mvx::ui::ProgramEndRequested&) {
    --komutDerinligi_;
    throw;
  } catch (const std::exception& hata) {
    mvx::ui::setDefaultArrow();
    Kabuk::BeklenmedikHataMesaji(hata, this);
  } catch (...) {
    mvx::ui::setDefaultArrow();
    Kabuk::BeklenmedikHataMesaji(std::runtime_error("Bilinmeyen hata"), this);
  }
  mvx::ui::setDefaultArrow();  // also after a refusal or a screen that left the hourglass
  if (--komutDerinligi_ == 0 && raporAgaciBekliyor_) RaporAgaciYukle();
}

void anaform::komutuYurut(int agac, const QString& metin, bool kisayoldan) {
  Durum& d = durum();
  d.TopluKurumModu = false;
  // The payroll database again (a screen or the backup may have closed it); when the user gives
  // up, the message has been shown.
  if (!bordroDbAcik() && !genelmodule::OpenBordroDb()) return;

  // A shortcut's rights are those of its item, whatever tree number the settings file gives.
  const EkranHaklari haklar = kisayoldan ? Haklar::KisayolHaklari(d.SabitDb, d.AktifKullanici, metin)
                                         : Haklar::KomutHaklari(d.SabitDb, d.AktifKullanici, agac, metin);
  Kabuk::HaklariYaz(haklar);
  if (!haklar.giris) {
    Kabuk::GirisHakkiYokMesaji(metin, this);
    return;
  }
  Genel_Module_1::BolgeselAyarlariYap();
  const QString s = metin.trimmed();

  const Kabuk::MenuKomutu* komut = Kabuk::MenuKomutuBul(agac, s);
  if (!komut) {
    if (agac != Haklar::kRaporAgaci) return;
    // A node of the report tree runs its design.
    QTreeWidgetItem* dugum = raporDugumu(s);
    bool sayi = false;
    const int dizaynNo = MenuTree::tagOf(dugum).trimmed().toInt(&sayi);
    const bool calisiyor = baglantilar_.dizaynCalisiyor && baglantilar_.dizaynCalisiyor();
    if (dugum && sayi && dizaynNo > 0 && !calisiyor && baglantilar_.raporCalistir) baglantilar_.raporCalistir(dugum, this);
    return;
  }

  const Kabuk::KomutKarari karar = Kabuk::KomutKarariVer(*komut, d.AktifAy, d.CalismaYili);
  switch (karar.sonuc) {
    case Kabuk::KomutKarari::Sonuc::Hicbiri:
      return;
    case Kabuk::KomutKarari::Sonuc::AyMesaji:
      mvx::ui::showMessage(
          {karar.mesaj, karar.mesajBasligi, karar.hataSimgesi ? mvx::ui::Icon::Critical : mvx::ui::Icon::Warning},
          this);
      return;
    case Kabuk::KomutKarari::Sonuc::DizaynIslemi:
      if (baglantilar_.dizaynIslemi) {
        baglantilar_.dizaynIslemi(s, this);
        raporAgaciBekliyor_ = true;  // a design operation changes the report tree
      }
      return;
    case Kabuk::KomutKarari::Sonuc::Ekran: {
      EkranHaklari ekranHaklari = haklar;
      ekranHaklari.acilanFormAdi = karar.acilanFormAdi;
      Kabuk::EkranAc(karar.formAdi, karar.ozellikler, ekranHaklari, karar.modal, this);
      return;
    }
  }
}

// The node a report command names: the node taken in the tree when it carries the text, else
// the first node of that text (a shortcut).
QTreeWidgetItem* anaform::raporDugumu(const QString& metin) const {
  MenuTree* agac = agaclar_[Haklar::kRaporAgaci];
  if (!seciliDugumAnahtari_.isEmpty() && seciliDugumMetni_.trimmed() == metin)
    if (QTreeWidgetItem* d = agac->findKey(seciliDugumAnahtari_)) return d;
  for (QTreeWidgetItemIterator it(agac); *it; ++it)
    if ((*it)->text(0).trimmed() == metin) return *it;
  return nullptr;
}

// ---- shortcuts ----------------------------------------------------------------------------------

void anaform::KisayolKaydet() {
  Kabuk::KisayollariYaz(Kabuk::KisayolDosyasi(), durum().AktifKullanici, kisayollar_);
}

void anaform::KisayolOku() {
  kisayollar_ = Kabuk::KisayollariOku(Kabuk::KisayolDosyasi(), durum().AktifKullanici);
  for (int i = 0; i < Kabuk::kKisayolSayisi; ++i) {
    kisayolEtiketleri_[size_t(i)]->setText(kisayollar_[size_t(i)].baslik);
    kisayolEtiketleri_[size_t(i)]->setProperty("etiket", kisayollar_[size_t(i)].etiket);
  }
}

void anaform::kisayolTiklandi(int no) {
  const Kabuk::Kisayol& k = kisayollar_[size_t(no)];
  if (k.bos()) {
    mvx::ui::showMessage(
        {QStringLiteral("Aşağıdaki menüden istediğiniz bir bölümü sağ mouse ile seçip buraya bırakabilirsiniz."),
         {},
         mvx::ui::Icon::Information},
        this);
    return;
  }
  // The tree comes from the caption, never from the file: the rights are those of the item.
  const QString baslik = k.baslik.trimmed();
  const int agac = Haklar::KisayolAgaci(baslik);
  seciliDugumAnahtari_.clear();
  seciliDugumMetni_ = baslik;
  komutCalistir(agac, baslik, true);
}

void anaform::kisayolSagTiklandi(int no) {
  if (!kisayollar_[size_t(no)].silinebilir()) return;
  seciliKisayol_ = no;
  kisayolMenusu_->popup(QCursor::pos());
}

void anaform::kisayolSil() {
  if (seciliKisayol_ < 0 || seciliKisayol_ >= Kabuk::kKisayolSayisi) return;
  kisayollar_[size_t(seciliKisayol_)] = {QString(), QStringLiteral(".")};
  seciliKisayol_ = -1;
  KisayolKaydet();
  KisayolOku();
}

void anaform::kisayolBirakildi(int no, const QString& metin, int agac) {
  if (metin.trimmed().isEmpty()) return;
  kisayollar_[size_t(no)] = {metin.trimmed(), QString::number(agac)};
  KisayolKaydet();
  KisayolOku();
}

// ---- commands of the window --------------------------------------------------------------------

void anaform::kurumDegistir() {
  // The open screens of the period are asked first and show the new institution afterwards.
  const bool degisti = Kabuk::DonemiDegistir(Kabuk::DonemDegisimi::Kurum, [this] {
    durum().KurumSecimKomutu = QStringLiteral("OKUL DEGISTIR KOMUTU");
    genelmodule::CloseBordroDb();
    try {
      if (baglantilar_.kurumSecimi) baglantilar_.kurumSecimi(this);
    } catch (const mvx::ui::ProgramEndRequested&) {
      throw;
    } catch (const std::exception&) {
      // Each step of the change goes on whatever the previous one did.
    }
  });
  BaslikYaz();
  if (degisti) Aktiflestir();
}

void anaform::yedekIslemi(bool geriYukle) {
  const QString metin = QStringLiteral("Yedekleme İşlemleri");
  const EkranHaklari haklar = Haklar::MenuHaklari(durum().SabitDb, durum().AktifKullanici, metin);
  Kabuk::HaklariYaz(haklar);
  if (!haklar.giris) {
    Kabuk::GirisHakkiYokMesaji(metin, this);
    return;
  }
  const QString form = geriYukle ? QStringLiteral("Frm_YedekAcma") : QStringLiteral("Frm_YedekAlma");
  if (!Ekranlar::Kayitli(form)) return;
  QCoreApplication::processEvents();
  genelmodule::CloseBordroDb();
  try {
    Kabuk::EkranAc(form, {}, haklar, true, this);
  } catch (const mvx::ui::ProgramEndRequested&) {
    throw;
  } catch (const std::exception& hata) {
    Kabuk::BeklenmedikHataMesaji(hata, this);
  }
  genelmodule::OpenBordroDb();
}

void anaform::kullaniciDegistir() {
  // The login sets the user, the year and the month, then the institution: the open screens are
  // asked first, and closed when another user logs in.
  Kabuk::DonemiDegistir(Kabuk::DonemDegisimi::Kullanici, [this] {
    if (baglantilar_.giris) baglantilar_.giris(this);
  });
  BaslikYaz();
  // The labels show the shortcuts of the user now working.
  KisayolOku();
  Aktiflestir();
}

void anaform::menuSecimi() {
  if (baglantilar_.menuSecimi) baglantilar_.menuSecimi(this);
}

void anaform::aracCalistir(const QString& menuBasligi, const std::function<void()>& is) {
  Araclar::AracCalistir(menuBasligi, is, this);
}

bool anaform::OPEN_MSWORD() { return Araclar::OPEN_MSWORD(); }
bool anaform::OPEN_EXCEL() { return Araclar::OPEN_EXCEL(); }

