#include "shell/rapor/RaporAgaci.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>
#include <limits>

#include "common/durum/Durum.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Process.h"
#include "platform/message/MessageService.h"
#include "shell/rapor/DizaynDosyasi.h"

namespace RaporAgaci {

namespace {

const QString kGrupOnEki = QStringLiteral("MG");
const QString kDizaynOnEki = QStringLiteral("MR");
const QString kDigerAnahtari = QStringLiteral("MGD");
constexpr int kUstDuzeyAnahtarUzunlugu = 10;
constexpr int kDuzeyAnahtarUzunlugu = 11;

bool calisiyor = false;
QPointer<QTreeWidget> sonAgac;  // the tree a design operation rebuilds
std::optional<QString> ayarliProgram;

// The designer's flag for the time of one run, cleared on every way out.
struct CalismaBayragi {
  CalismaBayragi() { calisiyor = true; }
  ~CalismaBayragi() { calisiyor = false; }
};

QString anahtar(const QTreeWidgetItem* d) { return d->data(0, kAnahtarRolu).toString(); }

QTreeWidgetItem* dugumYap(const QString& anahtarMetni, const QString& metin, const QString& etiket = {}) {
  auto* d = new QTreeWidgetItem(QStringList{metin});
  d->setData(0, kAnahtarRolu, anahtarMetni);
  d->setData(0, kEtiketRolu, etiket);
  return d;
}

QTreeWidgetItem* dizaynDugumu(const Dizayn& z) {
  const QString no = QString::number(z.no);
  return dugumYap(kDizaynOnEki + no, no + QStringLiteral(" - ") + z.ad, no);
}

void raporDugumleriniSil(QTreeWidget* agac) {
  QList<QTreeWidgetItem*> silinecek;
  for (QTreeWidgetItemIterator it(agac); *it; ++it) {
    const QString a = anahtar(*it);
    if (a.startsWith(kGrupOnEki) || a.startsWith(kDizaynOnEki)) silinecek.append(*it);
  }
  // From the last to the first: children go before their parents.
  for (auto it = silinecek.crbegin(); it != silinecek.crend(); ++it) delete *it;
}

// Starts the designer with the request on its standard input (a pipe of the two programs: no
// file and no argument carries it) and waits for its end.
void dizayniCalistir(QWidget* sahip, const DizaynDosyasi::Istek& istek) {
  CalismaBayragi bayrak;
  const QString klasor = durum().ProgramYolu;
  const QString program = DizaynProgrami();
  QWidget* pencere = sahip ? sahip->window() : nullptr;
  const bool basladi = mvx::io::runProgramAndWait(
      program, {QStringLiteral("--klasor"), klasor, QString::fromLatin1(DizaynDosyasi::kSecenek)}, pencere, nullptr,
      klasor, DizaynDosyasi::Metin(istek).toUtf8());
  if (pencere && !pencere->isVisible()) pencere->show();
  if (!basladi)
    mvx::ui::warning(QStringLiteral("Rapor dizayn programı başlatılamadı.\n%1").arg(QDir::toNativeSeparators(program)),
                     QStringLiteral("Dizayn"), pencere);
}

}  // namespace

void AgaciDoldur(QTreeWidget* agac, const Icerik& icerik) {
  raporDugumleriniSil(agac);

  QHash<qint32, QList<const Dizayn*>> grubunDizaynlari;
  for (const Dizayn& z : icerik.dizaynlar) grubunDizaynlari[z.grupNo].append(&z);

  QHash<QString, QTreeWidgetItem*> gruplar;  // by txtKey
  QHash<qint32, bool> grupVar;
  for (const Grup& g : icerik.gruplar) {
    QTreeWidgetItem* dugum = dugumYap(kGrupOnEki + g.anahtar, g.ad);
    QTreeWidgetItem* ust = g.anahtar.size() > kUstDuzeyAnahtarUzunlugu
                               ? gruplar.value(g.anahtar.left(g.anahtar.size() - kDuzeyAnahtarUzunlugu))
                               : nullptr;
    if (ust)
      ust->addChild(dugum);
    else
      agac->addTopLevelItem(dugum);  // a top group, or one whose parent is gone
    dugum->setExpanded(true);
    gruplar.insert(g.anahtar, dugum);
    grupVar.insert(g.no, true);
    for (const Dizayn* z : grubunDizaynlari.value(g.no)) dugum->addChild(dizaynDugumu(*z));
    grubunDizaynlari.remove(g.no);
  }

  QList<const Dizayn*> digerleri;
  for (const Dizayn& z : icerik.dizaynlar)
    if (!grupVar.contains(z.grupNo)) digerleri.append(&z);
  if (digerleri.isEmpty()) return;
  QTreeWidgetItem* diger = dugumYap(kDigerAnahtari, QString::fromUtf8(kDigerRaporlar));
  agac->addTopLevelItem(diger);
  for (const Dizayn* z : digerleri) diger->addChild(dizaynDugumu(*z));
  // Open like every group: the menu tree does not let the user open a group himself.
  diger->setExpanded(true);
}

void Yukle(QTreeWidget* agac) {
  if (!agac) return;
  sonAgac = agac;
  const QString klasor = durum().ProgramYolu;
  RaporDosyalariniHazirla(klasor);
  Icerik icerik;
  try {
    if (const std::optional<QString> yol = mvx::io::findNoCase(klasor, QStringLiteral("Rapor.mdb")))
      icerik = Oku(*yol);
  } catch (const std::exception&) {
    // An unreadable design database leaves the tree without report nodes.
  }
  AgaciDoldur(agac, icerik);
}

void DizaynIslemi(const QString& islem, QWidget* sahip) {
  if (calisiyor) return;
  const int kod = DizaynDosyasi::IslemKodu(islem);
  if (kod == 0) return;
  const Durum& d = durum();
  // The user and his write right of the item go with the request: the designer changes nothing
  // without it.
  dizayniCalistir(sahip, {d.AktifKurumNo, d.CalismaYili.toInt(), d.AktifAy, kod, 0, d.AktifKullanici, d.AktifYazmaHakki});
  if (sonAgac) Yukle(sonAgac);
}

void RaporCalistir(QTreeWidgetItem* dugum, QWidget* sahip) {
  if (!dugum || calisiyor) return;
  bool sayi = false;
  const qint64 no = dugum->data(0, kEtiketRolu).toString().trimmed().toLongLong(&sayi);
  if (!sayi || no <= 0 || no > std::numeric_limits<qint32>::max()) return;
  const Durum& d = durum();
  const int ay = RaporAyi(d.BordroDb, d.AktifAy);
  QCoreApplication::processEvents();
  dizayniCalistir(sahip, {d.AktifKurumNo, d.CalismaYili.toInt(), ay, DizaynDosyasi::kRaporCalistir, qint32(no),
                          d.AktifKullanici, d.AktifYazmaHakki});
}

bool DizaynCalisiyor() { return calisiyor; }

QString DizaynProgrami() {
  if (ayarliProgram) return *ayarliProgram;
#ifdef Q_OS_WIN
  const QString ad = QStringLiteral("Dizayn.exe");
#else
  const QString ad = QStringLiteral("Dizayn");
#endif
  return QDir(QCoreApplication::applicationDirPath()).filePath(ad);
}

void DizaynProgramiAyarla(std::optional<QString> program) { ayarliProgram = std::move(program); }

}  // namespace RaporAgaci
