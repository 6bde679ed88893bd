// The screen gallery program.
//
//   build/tests/galeri/galeri                       checks every screen (what CTest runs)
//   build/tests/galeri/galeri --cikti <klasör>      also saves a picture of every screen, tab and
//                                                   panel and an index page, <klasör>/index.html
//   build/tests/galeri/galeri --gtest_filter='*Form_Sabit*' --cikti <klasör>   one screen
//
// Every screen is opened offscreen on a screen of 1366x768 pixels (the smallest office screen the
// program is laid out for), in the program's own look, on a fixture institution with realistic
// data (GaleriVerisi.h); the day-one set ("IlkGun-...") on a new officer's first day instead.
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

#include "common/BolgeselAyarlar.h"
#include "galeri/Denetim.h"
#include "galeri/DonemBaglantisi.h"
#include "galeri/Galeri.h"
#include "galeri/GaleriVerisi.h"
#include "galeri/KutuBoyama.h"
#include "galeri/KurumDegisimi.h"
#include "platform/ui/ModalDialogs.h"
#include "platform/ui/ProgramLook.h"
#include "platform/ui/TestDriver.h"
#include "app/kurulum/ProgramKurulumu.h"
#include "support/SablonluProgram.h"

namespace {

QString g_cikti;  // the folder of the pictures; empty: checks only

struct Resim {
  QString ekran, gorunum, dosya, baslik;
  QStringList bulgular;
};
QList<Resim> g_resimler;

QString dosyaAdi(QString ad) {
  static const QString tr = QStringLiteral("çÇğĞıİöÖşŞüÜ");
  static const QString en = QStringLiteral("cCgGiIoOsSuU");
  for (qsizetype i = 0; i < tr.size(); ++i) ad.replace(tr[i], en[i]);
  QString s;
  for (QChar c : ad) s += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : u'_';
  return s;
}

void olaylariIsle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
  }
}

// Checks the window as it is shown now and, with an output folder, pictures it.
QStringList resimle(const QString& ekran, const QString& gorunum, QWidget* pencere) {
  olaylariIsle();
  // Painted as a screen paints it, also when no picture is kept: the checks then see what a user
  // sees.
  const QPixmap resim = pencere->grab();
  olaylariIsle();
  const QStringList bulgular = Galeri::Denetle(pencere);
  Resim r{ekran, gorunum, {}, pencere->windowTitle(), bulgular};
  if (!g_cikti.isEmpty()) {
    r.dosya = dosyaAdi(gorunum.isEmpty() ? ekran : ekran + u'-' + gorunum) + QStringLiteral(".png");
    resim.save(QDir(g_cikti).filePath(r.dosya));
  }
  g_resimler << r;
  QStringList sonuc;
  for (const QString& b : bulgular) sonuc << (gorunum.isEmpty() ? QString() : gorunum + QStringLiteral(": ")) + b;
  return sonuc;
}

QList<QWidget*> acikPencereler() {
  QList<QWidget*> l;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && !qobject_cast<QMenu*>(w)) l << w;
  return l;
}

void indeksYaz() {
  QFile f(QDir(g_cikti).filePath(QStringLiteral("index.html")));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  QTextStream o(&f);
  o << "<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>Mavrolix ekran galerisi</title>"
       "<style>body{font-family:sans-serif;margin:2em}figure{margin:1em 0 3em}img{border:1px solid #999;max-width:100%}"
       ".bulgu{color:#a00}</style></head><body><h1>Mavrolix ekran galerisi</h1>\n";
  const mvx::ui::LookReport& gorunus = mvx::ui::programLook();
  o << "<p>Yazı tipi: " << gorunus.fontFamily.toHtmlEscaped() << " " << mvx::ui::kUiFontPointSize
    << " pt; Qt çevirisi: " << (gorunus.translationFile.isEmpty() ? QStringLiteral("yok") : gorunus.translationFile.toHtmlEscaped())
    << "; simge teması: " << (gorunus.iconTheme.isEmpty() ? QStringLiteral("yok") : gorunus.iconTheme.toHtmlEscaped()) << "</p>\n<ul>";
  QString son;
  for (const Resim& r : g_resimler)
    if (r.ekran != son) {
      son = r.ekran;
      o << "<li><a href=\"#" << dosyaAdi(r.ekran) << "\">" << r.ekran.toHtmlEscaped() << "</a></li>";
    }
  o << "</ul>\n";
  son.clear();
  for (const Resim& r : g_resimler) {
    if (r.ekran != son) {
      son = r.ekran;
      o << "<h2 id=\"" << dosyaAdi(r.ekran) << "\">" << r.ekran.toHtmlEscaped() << "</h2>\n";
    }
    o << "<figure><figcaption><b>" << (r.gorunum.isEmpty() ? QStringLiteral("Ekran") : r.gorunum).toHtmlEscaped()
      << "</b> — " << r.baslik.toHtmlEscaped() << "</figcaption>";
    for (const QString& b : r.bulgular) o << "<div class=\"bulgu\">" << b.toHtmlEscaped() << "</div>";
    o << "<img src=\"" << r.dosya << "\" alt=\"" << r.gorunum.toHtmlEscaped() << "\"></figure>\n";
  }
  o << "</body></html>\n";
}

class GaleriTesti : public mvx::test::SablonluProgram {
 public:
  explicit GaleriTesti(Galeri::Ekran ekran) : ekran_(std::move(ekran)) {}

  void TestBody() override {
    // Every test starts from a fresh program: the program's wiring and screens as at its start.
    ProgramKurulumu::KancalariKur();
    ProgramKurulumu::EkranlariKaydet();
    if (ekran_.ilkGun) {
      ASSERT_NO_FATAL_FAILURE(Galeri::IlkGunVerisiniHazirla());
      ASSERT_TRUE(answers().messages().empty()) << "the first login asks and warns nothing";
    } else {
      sablonAylariniBosalt();  // the gallery's institution brings its own month
      Galeri::KurumVerisiniDoldur();
    }
    QStringList bulgular;
    // A dialog a screen opens modally is pictured as a panel of its own and closed.
    QString acilanPanel;
    mvx::ui::test::ScopedModalHandler modal([&](QDialog& d) {
      mvx::ui::test::showActive(&d);
      bulgular += resimle(ekran_.ad, acilanPanel + u'-' + (d.objectName().isEmpty() ? d.windowTitle() : d.objectName()), &d);
      return int(QDialog::Rejected);
    });
    const QList<QWidget*> once = acikPencereler();
    QPointer<QWidget> ekran(ekran_.uret());
    ASSERT_TRUE(ekran) << "ekran açılmadı";
    mvx::ui::test::showActive(ekran);
    bulgular += resimle(ekran_.ad, {}, ekran);

    // Every other tab of every tab control.
    for (QTabWidget* sekmeler : ekran->findChildren<QTabWidget*>()) {
      if (!sekmeler->isVisible()) continue;
      const int ilk = sekmeler->currentIndex();
      for (int i = 0; i < sekmeler->count(); ++i) {
        if (i == ilk || !sekmeler->isTabEnabled(i)) continue;
        sekmeler->setCurrentIndex(i);
        bulgular += resimle(ekran_.ad, QStringLiteral("%1 %2").arg(i).arg(sekmeler->tabText(i).remove(u'&')), ekran);
      }
      sekmeler->setCurrentIndex(ilk);
    }

    for (const Galeri::Panel& panel : ekran_.paneller) {
      if (!ekran) break;
      QList<QWidget*> oncekiler = acikPencereler();
      acilanPanel = panel.ad;
      panel.ac(*ekran);
      olaylariIsle();
      bool yeniPencere = false;
      for (QWidget* w : acikPencereler())
        if (!oncekiler.contains(w)) {
          yeniPencere = true;
          bulgular += resimle(ekran_.ad, panel.ad, w);
          w->hide();
        }
      if (!yeniPencere && ekran) bulgular += resimle(ekran_.ad, panel.ad, ekran);
    }

    // Messages asked while the screen opened are findings too: a screen opens quietly on good data.
    for (const auto& m : answers().messages())
      bulgular << QStringLiteral("Açılışta mesaj: '%1' (%2)").arg(m.request.text, m.request.title);

    delete ekran.data();
    for (QWidget* w : acikPencereler())
      if (!once.contains(w)) delete w;
    EXPECT_TRUE(bulgular.isEmpty()) << bulgular.join(u'\n').toStdString();
  }

 private:
  Galeri::Ekran ekran_;
};

// The look the checks measure with is the program's own.
TEST(Gorunum, ProgramYaziTipiCeviriVeSimgeleriYuklu) {
  const mvx::ui::LookReport& r = mvx::ui::programLook();
  EXPECT_TRUE(r.fontFamily == QLatin1String("DejaVu Sans") || r.fontFamily == QLatin1String("Liberation Sans"))
      << r.fontFamily.toStdString();
  EXPECT_FALSE(r.translationFile.isEmpty()) << "qtbase_tr.qm yüklenmedi (qt6-translations-l10n kurulu mu?)";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("İptal"));
  EXPECT_FALSE(r.iconTheme.isEmpty()) << "standart adlarla bir simge teması yok (adwaita-icon-theme kurulu mu?)";
}

// Each tool of the preview carries the theme's picture of its own meaning (no save picture on
// "Yazdır", no magnifier on "Kopyala").
TEST(Gorunum, OnizlemeAraclariAnlamlarinaUygunResimTasir) {
  const Galeri::Ekran* onizleme = nullptr;
  for (const Galeri::Ekran& e : Galeri::Ekranlar())
    if (e.ad == QLatin1String("Onizleme")) onizleme = &e;
  ASSERT_NE(onizleme, nullptr);
  std::unique_ptr<QWidget> pencere(onizleme->uret());
  QHash<QString, QString> resimler;
  for (QAction* a : pencere->findChildren<QAction*>()) resimler.insert(a->toolTip(), a->icon().name());
  const std::pair<const char*, const char*> beklenen[] = {
      {"Yazıcı'ya Gönder", "document-print"}, {"Kopyala", "edit-copy"},     {"Bul", "edit-find"},
      {"Uzaklaştır", "zoom-out"},             {"Yakınlaştır", "zoom-in"},   {"Sayfa Geri", "go-previous"},
      {"Sayfa İleri", "go-next"},             {"Word'e aktar", "x-office-document"},
      {"Excel'e aktar", "x-office-spreadsheet"}, {"Kağıt Ayarı", "document-page-setup"},
  };
  for (const auto& [ipucu, resim] : beklenen)
    EXPECT_EQ(resimler.value(QString::fromUtf8(ipucu)), QString::fromLatin1(resim)) << ipucu;
}

// Writes the configuration of an offscreen screen of 1366x768 at 96 dpi.
QString ekranAyari(QTemporaryDir& klasor) {
  const QString yol = klasor.filePath(QStringLiteral("ekran.json"));
  QFile f(yol);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(R"({"screens":[{"name":"galeri","x":0,"y":0,"width":1366,"height":768,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
  return yol;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> argumanlar;
  for (int i = 0; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--cikti" && i + 1 < argc) {
      g_cikti = QString::fromLocal8Bit(argv[++i]);
      continue;
    }
    argumanlar.push_back(argv[i]);
  }
  argc = int(argumanlar.size());
  argumanlar.push_back(nullptr);
  argv = argumanlar.data();

  QTemporaryDir ayarKlasoru;
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ekranAyari(ayarKlasoru).toLocal8Bit());
  // On the X server as the program runs: the web entry's browser shares the graphics contexts.
  if (!qEnvironmentVariableIsEmpty(Galeri::kKutuSunucusuDegiskeni)) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Mavrolix"));
  mvx::ui::applyProgramLook(app);
  Genel_Module_1::BolgeselAyarlariYap();
  ::testing::InitGoogleTest(&argc, argv);

  if (!g_cikti.isEmpty() && !QDir().mkpath(g_cikti)) {
    fprintf(stderr, "klasör oluşturulamadı: %s\n", qPrintable(g_cikti));
    return 2;
  }
  Galeri::EkranlariTopla();
  for (const Galeri::Ekran& e : Galeri::Ekranlar())
    ::testing::RegisterTest("Galeri", e.ad.toUtf8().constData(), nullptr, nullptr, __FILE__, __LINE__,
                            [e]() -> GaleriTesti* { return new GaleriTesti(e); });
  Galeri::DonemBaglantisiTestleriniKaydet();
  Galeri::KurumDegisimiTestleriniKaydet();
  Galeri::KutuBoyamaTestleriniKaydet(g_cikti);
  const int sonuc = RUN_ALL_TESTS();
  if (!g_cikti.isEmpty()) {
    indeksYaz();
    printf("Galeri: %s\n", qPrintable(QDir(g_cikti).absoluteFilePath(QStringLiteral("index.html"))));
  }
  return sonuc;
}
