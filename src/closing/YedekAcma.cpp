#include "closing/YedekAcma.h"
#include "common/KurumKimligi.h"

#include "closing/YedekAlma.h"
#include "common/NumaraKusagi.h"
#include "common/SemaNesneleri.h"
#include "common/VeritabaniAc.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "schema/Sablonlar.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriKontrolu.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace Yedek {

namespace {

const QString kGeriAlinamadi = QStringLiteral("YEDEKLER GERİ ALINAMADI.");

[[noreturn]] void reddet(const QString& neden) {
  throw YedekHatasi(kGeriAlinamadi + u'\n' + neden);
}

bool adEsit(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
bool adEsit(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// "<number><yyyy>BO.MDB": the institution and the year, or {0, 0}.
std::pair<int, int> kurumUyesi(const QString& ad) {
  static const QRegularExpression desen(QStringLiteral("^(\\d{1,9})(\\d{4})BO\\.MDB$"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = desen.match(ad);
  if (!m.hasMatch()) return {0, 0};
  return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// The existing file of that name in the folder (letter case ignored), else the path to make.
QString hedefYolu(const QString& klasor, const QString& ad) { return mvx::io::resolveNoCase(klasor, ad); }

QString gunlukYolu(const QString& programYolu) {
  return programYolu + u'/' + kAcmaGunlukKlasoru + u'/' + kAcmaGunlugu;
}

}  // namespace

// ---- one restore of a program folder at a time -------------------------------------------------
//
// A restore, the completion of a pending one and its drop hold the lock file of the program folder
// for their whole work, as the institution cancel holds kurum.lock: taken at once or not at all,
// and given up only when its holder's process is gone (however long a restore works), or when the
// officer takes over a lock the program cannot judge.
AcmaKilidi::AcmaKilidi(const QString& programYolu, const QString& kullanici)
    : kilit_(programYolu + u'/' + kAcmaKilidi, kullanici.isEmpty() ? QStringList{} : QStringList{kullanici}) {}

QString AcmaKilidi::al(const KilitSorusu& devralSor) {
  using D = KlasorKilidi::Kilit::Durum;
  const D d = durum_ = kilit_.al();
  if (d == D::Alindi) return {};
  if (d == D::Hatali)
    return QStringLiteral("Yedek açmanın kilit dosyası %1 oluşturulamadı.").arg(YerelYol(kilit_.yol())) +
           (kilit_.notHatasi().isEmpty() ? QString() : u'\n' + kilit_.notHatasi());
  if (d == D::Tutuluyor)
    return kBaskaAcmaSuruyor + QStringLiteral("\nYedeği açan: %1").arg(kilit_.sahip().metin());
  // A lock the program cannot judge: the officer decides.
  if (devralSor && devralSor(KlasorKilidi::DevralmaSorusu(QStringLiteral("Yedek açma"), kilit_.sahip(), kilit_.yol()))) {
    if (kilit_.devral()) {
      durum_ = D::Alindi;
      return {};
    }
    return kBaskaAcmaSuruyor + QStringLiteral("\n(Kilit bu arada başka bir kopya tarafından alındı.)");
  }
  return QStringLiteral("Bu program klasöründe bir yedek açma kilidi var: %1\n  Kilidi bırakan: %2\nProgram, bu "
                        "kilidi bırakan işlemin hâlâ sürüp sürmediğini anlayamıyor (kilit başka bir bilgisayarda "
                        "bırakılmış ya da kilit dosyası boş veya bozuk). O işlem hiçbir bilgisayarda sürmüyorsa yedek "
                        "açma ekranından yeniden denendiğinde kilit devralınabilir; sürüyorsa bitmesini bekleyiniz.")
      .arg(YerelYol(kilit_.yol()), kilit_.sahip().metin());
}

namespace {

// Something lies at the path (a dangling link too).
bool birSeyVar(const QString& yol) {
  const QFileInfo fi(yol);
  return fi.exists() || fi.isSymLink();
}

// SQLite's files beside a database: the rollback journal, the write-ahead log and its index, a
// master journal ("<name>-mj<hex>").
bool sqliteYanDosyasi(const QString& ad) {
  static const QRegularExpression desen(QStringLiteral("(-journal|-wal|-shm|-mj[0-9A-F]+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
  return desen.match(ad).hasMatch();
}
const char* const kYanDosyalar[] = {"-journal", "-wal", "-shm"};

// Files a backup leaves out of every archive: SQLite's side files, a database being made
// (".yeni"), lock files and what a killed save leaves.
bool yedekteOlmayanDosya(const QString& ad) {
  return sqliteYanDosyasi(ad) || ad.endsWith(QLatin1String(".yeni"), Qt::CaseInsensitive) ||
         ad.endsWith(QLatin1String(".ldb"), Qt::CaseInsensitive) || mvx::io::isSaveLeftover(ad);
}

// A target a journal may name: SABIT.MDB or RAPOR.MDB of the program folder, or a file of one of
// its institution-year folders ("<number>/<yyyy>/<name>").
// A path as the restore writes it: no "." or ".." step (a journal naming one is no journal the
// restore wrote, whatever the path comes to).
bool noktaAdimiYok(const QString& yol) {
  for (const QStringView adim : QStringView(yol).split(QRegularExpression(QStringLiteral("[/\\\\]"))))
    if (adim == u"." || adim == u"..") return false;
  return true;
}

bool gecerliHedef(const QString& programYolu, const QString& hedef) {
  if (!noktaAdimiYok(hedef)) return false;
  static const QRegularExpression desen(QStringLiteral("^(SABIT\\.MDB|RAPOR\\.MDB|[0-9]{1,9}/[0-9]{4}/[^/\\\\]+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QString kok = QDir::cleanPath(programYolu) + u'/';
  const QString temiz = QDir::cleanPath(hedef);
  if (!temiz.startsWith(kok)) return false;
  const QString goreli = temiz.mid(kok.size());
  return desen.match(goreli).hasMatch() && !sqliteYanDosyasi(goreli);
}

// A member a journal may name: a bare name in a restore's own folder of TEMPYED/YDK (or, as a
// journal of an earlier version wrote it, in TEMPYED/YDK itself).
bool gecerliUye(const QString& programYolu, const QString& uye) {
  if (!noktaAdimiYok(uye)) return false;
  const QString ydk = QDir::cleanPath(programYolu + u'/' + kAcmaKlasoru) + u'/';
  const QString temiz = QDir::cleanPath(uye);
  if (!temiz.startsWith(ydk)) return false;
  static const QRegularExpression desen(QStringLiteral("^(?:[A-Za-z0-9_-]{1,32}/)?([^/\\\\]+)$"));
  const QRegularExpressionMatch m = desen.match(temiz.mid(ydk.size()));
  return m.hasMatch() && m.captured(1).compare(kAcmaGunlugu, Qt::CaseInsensitive) != 0;
}

// Why a path may not be written or read for a restore now, or empty: a link (or a file where a
// folder should be) on its way inside the program folder.
QString yolSorunu(const QString& programYolu, const QString& yol) {
  QString kotu;
  if (mvx::io::isLinkFreeInside(programYolu, yol, &kotu)) return {};
  const QFileInfo fi(kotu);
  if (fi.isSymLink() || fi.isJunction())
    return QStringLiteral("%1 bir bağlantı; yedek açma bağlantıların gösterdiği yere dosya yazmaz ve oradan dosya "
                          "okumaz.")
        .arg(YerelYol(kotu));
  if (QDir::cleanPath(kotu) != QDir::cleanPath(yol) || fi.exists())
    return QStringLiteral("%1 bir klasör değil.").arg(YerelYol(kotu));
  return QStringLiteral("%1 program klasörünün dışında.").arg(YerelYol(yol));
}

// Why a target cannot receive its member now, or empty.
QString hedefSorunu(const QString& programYolu, const AcmaHedefi& h) {
  if (!gecerliHedef(programYolu, h.hedef))
    return QStringLiteral("%1 yedek açmanın dosya koyabileceği bir yer değil.").arg(YerelYol(h.hedef));
  if (QString neden = yolSorunu(programYolu, h.hedef); !neden.isEmpty()) return neden;
  const QFileInfo fi(h.hedef);
  if (fi.isDir())
    return QStringLiteral("%1 bir klasör; yedekteki %2 dosyası onun yerine konamaz.")
        .arg(YerelYol(h.hedef), QFileInfo(h.uye).fileName());
  if (fi.exists() && !fi.isFile()) return QStringLiteral("%1 bir dosya değil.").arg(YerelYol(h.hedef));
  const QFileInfo klasor(fi.absolutePath());
  if (klasor.exists() && !klasor.isWritable())
    return QStringLiteral("%1 klasörüne yazılamıyor.").arg(YerelYol(klasor.filePath()));
  return {};
}

// Why a member cannot be copied from now, or empty.
QString uyeSorunu(const QString& programYolu, const QString& uye) {
  if (!gecerliUye(programYolu, uye))
    return QStringLiteral("%1 yedekten açılmış bir dosya değil.").arg(YerelYol(uye));
  if (QString neden = yolSorunu(programYolu, uye); !neden.isEmpty()) return neden;
  if (birSeyVar(uye) && !QFileInfo(uye).isFile()) return QStringLiteral("%1 bir dosya değil.").arg(YerelYol(uye));
  return {};
}

// ---- the journal ----------------------------------------------------------------------------------
//
// One line per target, "V" (a database) or "D" (another file), the member and the target,
// separated by tabs; a line "+" and a target's index once that target is in place. The journal is
// rewritten whole (atomically) for every mark.

struct Gunluk {
  std::vector<AcmaHedefi> hedefler;
  std::vector<bool> yerinde;
};

QByteArray gunlukMetni(const Gunluk& g) {
  QByteArray b;
  for (const AcmaHedefi& h : g.hedefler)
    b += (h.veritabani ? "V\t" : "D\t") + h.uye.toUtf8() + '\t' + h.hedef.toUtf8() + '\n';
  for (size_t i = 0; i < g.yerinde.size(); ++i)
    if (g.yerinde[i]) b += "+\t" + QByteArray::number(qulonglong(i)) + '\n';
  return b;
}

// The journal, read strictly: any line of another form, a journal not ending with a line end or
// naming nothing, or a place that is no plain file gives std::nullopt and the reason.
std::optional<Gunluk> gunluguOku(const QString& programYolu, const QString& yol, QString* neden) {
  const QFileInfo fi(yol);
  if (fi.isSymLink() || fi.isJunction()) {
    *neden = QStringLiteral("bir bağlantı");
    return std::nullopt;
  }
  if (fi.isDir()) {
    *neden = QStringLiteral("bir klasör");
    return std::nullopt;
  }
  if (!fi.isFile()) {
    *neden = QStringLiteral("bir dosya değil");
    return std::nullopt;
  }
  constexpr qint64 kEnFazla = 1 << 20;
  // Read through the door: what was put at the name since the look above is not followed either.
  QByteArray icerik;
  QString okunamadi;
  if (fi.size() > kEnFazla ||
      mvx::io::readSharedFile(yol, kEnFazla, &icerik, &okunamadi) != mvx::io::SharedRead::Read) {
    *neden = fi.size() > kEnFazla ? QStringLiteral("bir yedek açma günlüğü için fazla büyük")
                                  : QStringLiteral("okunamıyor: %1").arg(okunamadi);
    return std::nullopt;
  }
  *neden = QStringLiteral("programın yazdığı bir yedek açma günlüğü değil");
  if (icerik.isEmpty() || !icerik.endsWith('\n')) return std::nullopt;
  Gunluk g;
  QList<qulonglong> isaretler;
  const QList<QByteArray> satirlar = icerik.chopped(1).split('\n');
  for (const QByteArray& satir : satirlar) {
    const QList<QByteArray> p = satir.split('\t');
    if (p.size() == 3 && (p[0] == "V" || p[0] == "D")) {
      const QString uye = QString::fromUtf8(p[1]), hedef = QString::fromUtf8(p[2]);
      if (uye.toUtf8() != p[1] || hedef.toUtf8() != p[2]) return std::nullopt;  // no text
      if (!gecerliUye(programYolu, uye) || !gecerliHedef(programYolu, hedef)) {
        *neden = QStringLiteral("program klasörü dışında ya da yedek açmanın dosya koymadığı bir yeri gösteriyor (%1)")
                     .arg(YerelYol(gecerliUye(programYolu, uye) ? hedef : uye));
        return std::nullopt;
      }
      g.hedefler.push_back({uye, hedef, p[0] == "V"});
      continue;
    }
    bool sayi = false;
    const qulonglong n = p.size() == 2 && p[0] == "+" ? p[1].toULongLong(&sayi) : 0;
    if (!sayi) return std::nullopt;
    isaretler << n;
  }
  if (g.hedefler.empty()) return std::nullopt;
  g.yerinde.assign(g.hedefler.size(), false);
  for (const qulonglong n : isaretler) {
    if (n >= g.hedefler.size()) return std::nullopt;
    g.yerinde[n] = true;
  }
  return g;
}

// Moves the journal (whatever lies there) aside under a name of its own beside it; returns that
// name.
QString gunluguKenaraAl(const QString& gunluk, const QString& ek) {
  const QString tarih = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString yeni = QStringLiteral("%1.%2.%3").arg(gunluk, tarih, ek);
  for (int i = 2; birSeyVar(yeni); ++i) yeni = QStringLiteral("%1.%2-%3.%4").arg(gunluk, tarih).arg(i).arg(ek);
  if (mvx::io::moveToFreeName(gunluk, yeni) != mvx::io::Placed::Done)
    throw YedekHatasi(QStringLiteral("Yedek açma günlüğü %1 kenara alınamadı; lütfen sistem yetkilinize başvurunuz.")
                          .arg(YerelYol(gunluk)));
  mvx::io::syncFolder(QFileInfo(gunluk).absolutePath());
  return yeni;
}

QString hedeflerMetni(const Gunluk& g) {
  QStringList satirlar;
  for (size_t i = 0; i < g.hedefler.size(); ++i)
    satirlar << QStringLiteral("  %1: %2").arg(YerelYol(g.hedefler[i].hedef),
                                               g.yerinde[i] ? QStringLiteral("yedekteki hâline getirildi")
                                                            : QStringLiteral("eski hâlinde"));
  return satirlar.join(u'\n');
}

// The reason a pending restore stopped, with its journal and targets.
QString tamamlanamadi(const QString& gunluk, const Gunluk& g, const QString& neden) {
  return QStringLiteral("%1\nYedek açma günlüğü: %2\nGünlükteki dosyalar:\n%3\n"
                        "İşlem program her başladığında yeniden denenir; yedek açma ekranından bırakılabilir.")
      .arg(neden, YerelYol(gunluk), hedeflerMetni(g));
}

// ---- putting back -----------------------------------------------------------------------------

// Why a member named by the journal cannot be put back now, or empty: besides uyeSorunu, it must
// be there. Members stay in their folder until the journal is closed, so a missing one was taken
// away by someone else: nothing says what its target should become.
QString eksikUyeSorunu(const QString& programYolu, const AcmaHedefi& h) {
  if (QString neden = uyeSorunu(programYolu, h.uye); !neden.isEmpty()) return neden;
  if (!birSeyVar(h.uye))
    return QStringLiteral("Yedekten açılmış %1 dosyası yerinde değil; %2 yedekteki hâline getirilemez.")
        .arg(YerelYol(h.uye), YerelYol(h.hedef));
  return {};
}

// Puts one target back, its paths checked right before. The member stays where it is (a copy
// goes into place), so a later attempt finds it again.
void yerineKoy(const QString& programYolu, const AcmaHedefi& h) {
  if (QString neden = eksikUyeSorunu(programYolu, h); !neden.isEmpty()) throw YedekHatasi(neden);
  if (QString neden = hedefSorunu(programYolu, h); !neden.isEmpty()) throw YedekHatasi(neden);
  const QString klasor = QFileInfo(h.hedef).absolutePath();
  if (!QDir().mkpath(klasor)) throw YedekHatasi(QStringLiteral("%1 klasörü oluşturulamadı.").arg(YerelYol(klasor)));
  // The folders just made hold no link: checked again before the copy.
  if (QString neden = hedefSorunu(programYolu, h); !neden.isEmpty()) throw YedekHatasi(neden);
  if (h.veritabani && !QFileInfo::exists(h.hedef)) {
    // A journal left beside a missing database would be rolled into the member at its first open.
    for (const char* ek : kYanDosyalar) {
      const QString yan = mvx::io::resolveNoCase(klasor, QFileInfo(h.hedef).fileName() + QLatin1String(ek));
      if (birSeyVar(yan) && !QFile::remove(yan))
        throw YedekHatasi(QStringLiteral("%1 silinemedi.").arg(YerelYol(yan)));
    }
  }
  if (h.veritabani && QFileInfo::exists(h.hedef)) {
    Numaralama::GeriYuklemedenOnce(h.uye, h.hedef);  // a screen loaded before the restore is refused
    VeritabaniniUzerineYaz(h.uye, h.hedef);
    return;
  }
  // An atomic copy: the target is whole or not there, the member stays for a later attempt. The
  // member is read through the door (what lies at its name must be the plain file unpacked), the
  // target written beside its name and renamed over it, never through a link.
  QString hata;
  mvx::io::OpenedFile uye;
  if (mvx::io::OpenedFile::open(h.uye, EnBuyukUye(), &uye, &hata) != mvx::io::SharedRead::Read)
    throw YedekHatasi(hata.isEmpty() ? QStringLiteral("%1 bulunamadı.").arg(YerelYol(h.uye)) : hata);
  if (!mvx::io::copyFile(uye, h.hedef, mvx::io::Overwrite::Yes, &hata))
    throw YedekHatasi(hata);
  mvx::io::syncFolder(klasor);
}

void gunlukHedefleriniKoy(const QString& programYolu, Gunluk& g, const AcmaGeriBildirimi* geri) {
  const QString gunluk = gunlukYolu(programYolu);
  for (size_t i = 0; i < g.hedefler.size(); ++i) {
    if (g.yerinde[i]) continue;
    for (;;) {
      try {
        yerineKoy(programYolu, g.hedefler[i]);
        break;
      } catch (const YedekHatasi& e) {
        if (!geri || !geri->tekrar || !geri->tekrar(e.mesaj())) throw;
      }
    }
    g.yerinde[i] = true;
    // A mark that cannot be written only costs putting the target back once more.
    mvx::io::writeFileAtomically(gunluk, gunlukMetni(g));
    NoktayaGelindi("hedef-yerinde");
    if (geri && geri->ilerleme) geri->ilerleme(60 + int(40.0 * double(i + 1) / double(g.hedefler.size())));
  }
}

void gunluguKapat(const QString& programYolu) {
  const QString gunluk = gunlukYolu(programYolu);
  if (!QFile::remove(gunluk) && birSeyVar(gunluk)) gunluguKenaraAl(gunluk, QStringLiteral("TAMAM"));
  mvx::io::syncFolder(programYolu + u'/' + kAcmaGunlukKlasoru);
  mvx::io::clearWorkingFolder(programYolu, programYolu + u'/' + kAcmaKlasoru);
}

// Why a backup of the kind never holds a member of that name, or empty; `al` tells whether the
// kind takes it (a member it passes over is not unpacked).
QString uyeTuruSorunu(Tur tur, const QString& ad, bool* al) {
  *al = true;
  const QString bulunmaz = QStringLiteral("Arşivdeki %1 dosyası bir \"%2\" arşivinde bulunmaz; bu arşiv geri yüklenemez.")
                               .arg(ad, YedekAcmaBasligi(tur));
  // A name holding a line end or a tab could not be written into the journal as one line.
  for (const QChar c : ad)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F)
      return QStringLiteral("Arşivde adında denetim karakteri olan bir dosya var (%1); bu arşiv geri yüklenemez.")
          .arg(QString(ad).replace(QRegularExpression(QStringLiteral("[\\x00-\\x1F\\x7F]")), QStringLiteral("?")));
  // A system that drops a name's trailing dots and blanks would put "BORDRO.MDB." on BORDRO.MDB,
  // past every check of the name.
  for (const QStringView adim : QStringView(ad).split(QRegularExpression(QStringLiteral("[/\\\\]"))))
    if (adim.endsWith(u'.') || adim.endsWith(u' '))
      return QStringLiteral("Arşivdeki \"%1\" dosyasının adı nokta ya da boşlukla bitiyor; bu arşiv geri yüklenemez.").arg(ad);
  if (sqliteYanDosyasi(ad))
    return QStringLiteral("Arşivdeki %1 bir veritabanının günlük dosyası; böyle bir dosya geri yüklenemez.").arg(ad);
  if (adEsit(ad, kAcmaGunlugu)) return QStringLiteral("Arşivdeki %1 dosyası bir yedek dosyası değil.").arg(ad);
  const bool sabit = adEsit(ad, "SABIT.MDB"), rapor = adEsit(ad, "RAPOR.MDB");
  const bool kurum = kurumUyesi(ad).first > 0;
  switch (tur) {
    case Tur::Sabit: *al = sabit; return {};
    case Tur::Form: *al = rapor; return {};
    case Tur::Kurumlar: *al = sabit || rapor || kurum; return {};
    case Tur::Tumu:
      if (kurum || !ad.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive)) return bulunmaz;
      return {};
    case Tur::Kayit:
      if (kurum || yedekteOlmayanDosya(ad)) return bulunmaz;
      return {};
  }
  return {};
}

// ---- the comparison with the program's schema -------------------------------------------------
//
// A database member of one of the program's kinds is compared with the template of its kind once
// a copy of it has been brought up to date by the data check (a genuine backup of an older schema
// version differs from today's schema until then). The copies live in a folder of their own beside
// the restore folder and go with it; the member itself and the live files are only read.

// A database member of one of the program's kinds.
struct SemaDenetimi {
  QString uye;  // its path in TEMPYED/YDK
  QString ad;   // its name in the archive
  Sema::VeritabaniTuru tur = Sema::VeritabaniTuru::Bordro;
  int yil = 0;
  int kurumNo = 0;
};

const QString kSemaUyeBaglantisi = QStringLiteral("mvx_yedek_sema_uye");
const QString kSemaSabitBaglantisi = QStringLiteral("mvx_yedek_sema_sabit");
const QString kSemaSablonBaglantisi = QStringLiteral("mvx_yedek_sema_sablon");

class SemaKarsilastirmasi {
 public:
  SemaKarsilastirmasi(const QString& programYolu, const QString& klasor)
      : programYolu_(programYolu), kopyalar_(klasor + QStringLiteral("/SEMA-XXXXXX")) {}
  ~SemaKarsilastirmasi() {
    for (const QString& b : {kSemaUyeBaglantisi, kSemaSabitBaglantisi, kSemaSablonBaglantisi})
      mvx::db::Database::close(b);
  }
  SemaKarsilastirmasi(const SemaKarsilastirmasi&) = delete;
  SemaKarsilastirmasi& operator=(const SemaKarsilastirmasi&) = delete;

  // Why the member cannot be used, or empty. The shared database's member is to be given first:
  // its copy, brought up to date, is the shared database the payroll members' steps then read.
  // `ilerleme` hears how far the member's check is (0..100).
  QString denetle(const SemaDenetimi& d, const std::function<void(int)>& ilerleme) {
    if (!kopyalar_.isValid())
      return QStringLiteral("geçici klasör oluşturulamadı (%1)").arg(kopyalar_.errorString());
    // Whatever the outcome, the member and the template are closed before the restore goes on
    // (or empties its folder).
    struct Kapat {
      ~Kapat() {
        mvx::db::Database::close(kSemaUyeBaglantisi);
        mvx::db::Database::close(kSemaSablonBaglantisi);
      }
    } kapat;
    try {
      return karsilastir(d, ilerleme);
    } catch (const YedekHatasi& e) {
      return e.mesaj();
    } catch (const mvx::db::DbError& e) {
      return QStringLiteral("%1 programın yapısıyla karşılaştırılamadı: %2").arg(YerelYol(d.uye), e.userMessage());
    } catch (const std::exception& e) {
      return QStringLiteral("%1 programın yapısıyla karşılaştırılamadı: %2").arg(YerelYol(d.uye), QString::fromUtf8(e.what()));
    }
  }

 private:
  QString kopyaYolu(const QString& ad) const { return kopyalar_.filePath(ad); }

  static QString sablonAdi(Sema::VeritabaniTuru tur) {
    switch (tur) {
      case Sema::VeritabaniTuru::Sabit: return QString::fromLatin1(Sema::kSabitSablonu);
      case Sema::VeritabaniTuru::RaporKatalogu: return QString::fromLatin1(Sema::kRaporSablonu);
      case Sema::VeritabaniTuru::Bordro: return QString::fromLatin1(Sema::kBordroSablonu);
    }
    return {};
  }

  // A plain copy of a file the restore alone uses (the member, a template).
  void kopyala(const QString& kaynak, const QString& hedef) const {
    if (!mvx::io::copyFile(kaynak, hedef, mvx::io::Overwrite::Yes))
      throw YedekHatasi(QStringLiteral("%1 denetim için kopyalanamadı.").arg(YerelYol(kaynak)));
  }

  // The shared database the payroll steps read and write, a copy: of the archive's (already open
  // when it was brought up to date), else of the program's, else of the template.
  mvx::db::Database sabit() {
    if (sabit_.isOpen()) return sabit_;
    const QString kopya = kopyaYolu(QStringLiteral("SABIT.MDB"));
    if (!sabitUyesi_.isEmpty()) {
      kopyala(sabitUyesi_, kopya);
    } else if (const auto canli = mvx::io::findNoCase(programYolu_, genelmodule::kSabitDbAdi);
               canli && VeritabaniDosyasiMi(*canli)) {
      try {
        AnlikKopyaAl(*canli, kopya);  // the program may be using it: one consistent state
      } catch (const YedekHatasi& e) {
        throw YedekHatasi(QStringLiteral("programın ortak veritabanının denetim için kopyası alınamadı: %1").arg(e.mesaj()));
      }
    } else if (const auto sablon = Sema::SablonBul(programYolu_, QString::fromLatin1(Sema::kSabitSablonu))) {
      kopyala(*sablon, kopya);
    } else {
      throw YedekHatasi(QStringLiteral("programın %1 şablonu bulunamadı.").arg(QString::fromLatin1(Sema::kSabitSablonu)));
    }
    sabit_ = mvx::db::Database::open(kSemaSabitBaglantisi, kopya);
    return sabit_;
  }

  QString karsilastir(const SemaDenetimi& d, const std::function<void(int)>& ilerleme) {
    const QString ad = sablonAdi(d.tur);
    const std::optional<QString> sablonYolu = Sema::SablonBul(programYolu_, ad);
    if (!sablonYolu)
      return QStringLiteral("programın %1 şablonu bulunamadı; veritabanı programın yapısıyla karşılaştırılamıyor.").arg(ad);
    const bool ortak = d.tur == Sema::VeritabaniTuru::Sabit;
    if (ortak) {
      sabitUyesi_ = d.uye;
      sabit_ = {};
      mvx::db::Database::close(kSemaSabitBaglantisi);
    }
    // A member of the current version is compared as it is, read only: the program will not
    // change its layout either. An older one on a copy brought up to date.
    mvx::db::Database db = mvx::db::Database::open(kSemaUyeBaglantisi, d.uye, mvx::db::OpenMode::ReadOnly);
    ilerleme(10);
    const int surum = Sema::KayitliSurum(db);
    // A later version's layout is one this program does not know: taken as current, its tables
    // would be read and written by rules they were not made for.
    if (surum > Sema::kSemaSurumu)
      return QStringLiteral("%1 programın daha yeni bir sürümünün veritabanı (yapı sürümü %2, bu programınki %3); "
                            "programın o sürümü kurulmadan açılamaz")
          .arg(YerelYol(d.uye))
          .arg(surum)
          .arg(Sema::kSemaSurumu);
    if (surum < Sema::kSemaSurumu) {
      mvx::db::Database::close(kSemaUyeBaglantisi);
      const QString kopya = kopyaYolu(ortak ? QStringLiteral("SABIT.MDB") : QStringLiteral("UYE.MDB"));
      const QString baglanti = ortak ? kSemaSabitBaglantisi : kSemaUyeBaglantisi;
      kopyala(d.uye, kopya);
      db = mvx::db::Database::open(baglanti, kopya);
      // The shared database's copy, brought up to date, is the one the payroll steps then read.
      if (ortak) sabit_ = db;
      const Sema::VeritabaniRaporu rapor = Sema::KopyayiGuncelle(db, d.tur, d.yil, d.kurumNo, ortak ? db : sabit(),
                                                                 [&](int yuzde) { ilerleme(10 + yuzde * 8 / 10); });
      if (!rapor.basarili()) {
        // The reasons name the member, not its copy.
        QString neden = rapor.sorunlar.join(u'\n');
        neden.replace(kopya, d.uye).replace(QDir::toNativeSeparators(kopya), YerelYol(d.uye));
        return QStringLiteral("%1 programın bu sürümüne göre güncellenemedi: %2").arg(YerelYol(d.uye), neden);
      }
    }
    mvx::db::Database sablon = mvx::db::Database::open(kSemaSablonBaglantisi, *sablonYolu, mvx::db::OpenMode::ReadOnly);
    if (Sema::KayitliSurum(sablon) < Sema::kSemaSurumu) {
      // A template an older version of the program left (in the program folder, which is searched
      // first) is brought up to date on a copy the same way.
      mvx::db::Database::close(kSemaSablonBaglantisi);
      const QString sablonKopyasi = kopyaYolu(QStringLiteral("SABLON.MDB"));
      kopyala(*sablonYolu, sablonKopyasi);
      sablon = mvx::db::Database::open(kSemaSablonBaglantisi, sablonKopyasi);
      const Sema::VeritabaniRaporu r = Sema::KopyayiGuncelle(sablon, d.tur, d.yil, d.kurumNo, ortak ? sablon : sabit());
      if (!r.basarili())
        return QStringLiteral("programın %1 şablonu bu sürüme göre güncellenemedi: %2").arg(YerelYol(*sablonYolu), r.sorunlar.join(u'\n'));
    }
    const QString fark = genelmodule::SemaFarki(db, sablon);
    return fark.isEmpty() ? QString() : genelmodule::SemaFarkiMesaji(d.uye, fark);
  }

  QString programYolu_;
  QTemporaryDir kopyalar_;
  QString sabitUyesi_;        // the archive's shared database, once it was checked
  mvx::db::Database sabit_;  // the copy the payroll steps read, once made
};

// ---- the institution list ----------------------------------------------------------------------
//
// The institution list (Okullar of SABIT.MDB) tells which folder each institution's name opens;
// the institution cancel renumbers it together with the folders. An archive of one institution
// carries the list of its day: put back whole, it would have names open other institutions'
// folders and drop those added since. So the restore of one institution puts back the archive's
// shared database with the list in force now (every row of it, this institution's too); only an
// all-institutions archive, whose payroll databases go by its own list, brings its list back.

const QString kKurumListesiBaglantisi = QStringLiteral("mvx_yedek_kurum_listesi");

// Gives the institutions of the staged member `uye`'s list, when it has no identities, those of the
// live list `canli` at the same number under the same name. Throws mvx::db::DbError.
void kimlikleriTasi(const QString& uye, const QString& canli) {
  struct Kapat {
    ~Kapat() { mvx::db::Database::close(kKurumListesiBaglantisi); }
  } kapat;
  const mvx::db::Database db = mvx::db::Database::open(kKurumListesiBaglantisi, uye, mvx::db::OpenMode::ReadWrite);
  if (!mvx::db::tableExists(db, QStringLiteral("Okullar")) ||
      mvx::db::columnExists(db, QStringLiteral("Okullar"), Numaralama::kKimlikSutunu))
    return;
  mvx::db::AttachedDatabase canliDb(db, QStringLiteral("canli"), canli, mvx::db::AttachMode::ReadOnly);
  if (!db.lookup(QStringLiteral("SELECT 1 FROM pragma_table_info('Okullar', 'canli') WHERE name = ?"),
                 {Numaralama::kKimlikSutunu})
           .isValid())
    return;
  Numaralama::KurumBirimi is(db);
  mvx::db::addColumn(db, QStringLiteral("Okullar"), {Numaralama::kKimlikSutunu, mvx::db::ColumnType::Text, 38});
  db.execute(QStringLiteral("UPDATE main.Okullar SET OkulKimligi = (SELECT c.OkulKimligi FROM canli.Okullar AS c "
                            "WHERE c.OkulNo = main.Okullar.OkulNo AND upper(trim(c.OkulAdi)) = "
                            "upper(trim(main.Okullar.OkulAdi)))"));
  is.commit();
}

// Writes the institution list of the live shared database `canli` into the staged member `uye`,
// by the columns both lists have. Nothing when `canli` holds no list. Throws mvx::db::DbError.
void kurumListesiniKoru(const QString& uye, const QString& canli) {
  struct Kapat {
    ~Kapat() { mvx::db::Database::close(kKurumListesiBaglantisi); }
  } kapat;
  const mvx::db::Database db = mvx::db::Database::open(kKurumListesiBaglantisi, uye, mvx::db::OpenMode::ReadWrite);
  mvx::db::AttachedDatabase canliDb(db, QStringLiteral("canli"), canli, mvx::db::AttachMode::ReadOnly);
  const QString okullar = QStringLiteral("Okullar");
  // The identities of the institutions go with the list in force: the payroll databases the restore
  // leaves carry them, and a list without them would give the institutions new ones.
  if (mvx::db::tableExists(db, okullar) &&
      db.lookup(QStringLiteral("SELECT 1 FROM pragma_table_info('Okullar', 'canli') WHERE name = ?"),
                {Numaralama::kKimlikSutunu})
          .isValid() &&
      !mvx::db::columnExists(db, okullar, Numaralama::kKimlikSutunu)) {
    Numaralama::KurumBirimi is(db);
    mvx::db::addColumn(db, okullar, {Numaralama::kKimlikSutunu, mvx::db::ColumnType::Text, 38});
    is.commit();
  }
  QStringList sutunlar;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT u.name FROM pragma_table_info(?1, 'main') AS u WHERE "
                                                   "u.name COLLATE NOCASE IN (SELECT c.name FROM "
                                                   "pragma_table_info(?1, 'canli') AS c) ORDER BY u.cid"),
                                    {okullar});
       c.next();)
    sutunlar << mvx::db::quoteIdentifier(c.value(0).toString());
  if (sutunlar.isEmpty()) return;  // no list in force (or none in the member, which the check refused)
  const QString liste = sutunlar.join(QStringLiteral(", "));
  Numaralama::KurumBirimi is(db);
  db.execute(QStringLiteral("DELETE FROM main.Okullar"));
  db.execute(QStringLiteral("INSERT INTO main.Okullar (%1) SELECT %1 FROM canli.Okullar").arg(liste));
  // The notes of the institutions whose payroll databases hold corrected results go with the list
  // in force and with those databases, which the restore leaves: the backup day's notes would
  // leave out corrections made since, and a run over many institutions would pass them over.
  const QString notlar = QStringLiteral("MVX_DUZELTME_KURUMLARI");
  const bool canlidaVar =
      db.lookup(QStringLiteral("SELECT COUNT(*) FROM canli.sqlite_master WHERE type = 'table' AND name = ?"), {notlar})
          .toInt() > 0;
  if (canlidaVar && !mvx::db::tableExists(db, notlar))
    db.execute(db.lookup(QStringLiteral("SELECT sql FROM canli.sqlite_master WHERE type = 'table' AND name = ?"), {notlar})
                   .toString());
  if (mvx::db::tableExists(db, notlar)) {
    db.execute(QStringLiteral("DELETE FROM main.MVX_DUZELTME_KURUMLARI"));
    if (canlidaVar)
      db.execute(QStringLiteral("INSERT INTO main.MVX_DUZELTME_KURUMLARI (KurumNo, Yil, Tablo, Per_Ay) "
                                "SELECT KurumNo, Yil, Tablo, Per_Ay FROM canli.MVX_DUZELTME_KURUMLARI"));
  }
  is.commit();
}

}  // namespace

QString BaskaKurumunYedegiSorusu(const QString& yedeginki, const Aciklama& a, const QString& hedefMetni, int calismaYili) {
  return QStringLiteral("Bu yedek bu kurumun değil: %1 kurumunun %2 yılı bilgilerinden alınmış (yedek alındığında "
                        "%3 numaralı kurumdu; yedek tarihi %4).\n%5 %6 yılı bilgilerinin yerine açılırsa bu "
                        "kurumun bilgileri silinir ve yerine %1 kurumunun bilgileri gelir.\nYine de açılsın mı?")
      .arg(yedeginki)
      .arg(a.yil)
      .arg(a.kurum)
      .arg(a.tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
      .arg(hedefMetni)
      .arg(calismaYili);
}

AcmaSonucu GeriYukle(const AcmaIstegi& istek, const AcmaGeriBildirimi& geri) {
  const auto ilerle = [&](int yuzde) {
    if (geri.ilerleme) geri.ilerleme(yuzde);
  };
  const auto iptalMi = [&] { return geri.iptal && geri.iptal(); };
  const QString ydk = istek.programYolu + u'/' + kAcmaKlasoru;
  const QString kurumYil = KurumYilKlasoru(istek.programYolu, istek.kurumNo, istek.calismaYili);
  // One restore of the folder at a time, from its first look at the journal to its last target.
  std::optional<AcmaKilidi> kendiKilidi;
  if (!istek.kilit || !istek.kilit->alindi()) {
    kendiKilidi.emplace(istek.programYolu);
    if (const QString neden = kendiKilidi->al(geri.sor); !neden.isEmpty()) reddet(neden);
  }
  if (birSeyVar(gunlukYolu(istek.programYolu)))
    reddet(QStringLiteral("Yarıda kalmış bir yedek açma işlemi var (%1); program yeniden başlatıldığında tamamlanması "
                          "denenir, yedek açma ekranından da bırakılabilir.")
               .arg(YerelYol(gunlukYolu(istek.programYolu))));

  // 1. The archive, checked as it opens.
  mvx::archive::Reader okuyucu(ArsivSinirlari());
  mvx::archive::Error hata;
  if (!okuyucu.open(istek.arsiv, &hata)) reddet(hata.text());

  // 2. The members of the kind, refused by name before anything is unpacked.
  QStringList uyeler;
  for (const QString& ad : okuyucu.names()) {
    bool al = false;
    if (const QString neden = uyeTuruSorunu(istek.tur, ad, &al); !neden.isEmpty()) reddet(neden);
    if (al) uyeler << ad;
  }
  if (uyeler.isEmpty()) reddet(QStringLiteral("Arşivde açılacak dosya yok."));

  // 3. The archive of another institution or year is asked for. Whose it is, is its identity
  // (the comment's); the number it records is the institution's place on the day of the backup,
  // which a cancellation moves. An archive made before identities were kept cannot tell whose it
  // is: restored into an institution that has an identity, it is asked for, saying so.
  const std::optional<Aciklama> aciklama = Aciklama::oku(okuyucu.comment());
  const bool kurumun = istek.tur == Tur::Kayit || istek.tur == Tur::Tumu;
  KurumTanimi hedefKurum{istek.kurumKimligi.toUpper(), istek.kurumAdi.simplified()};
  if (kurumun && hedefKurum.kimlik.isEmpty()) hedefKurum = KurumTanimiOku(istek.programYolu, istek.kurumNo);
  hedefKurum.kimlik = hedefKurum.kimlik.toUpper();
  // Set when the officer agreed to put another institution's data here: its payroll database then
  // becomes this institution's (its stamp rewritten before it is put back).
  bool damgaYenilenir = false;
  if (kurumun) {
    const QString hedefMetni = hedefKurum.ad.isEmpty()
                                   ? QStringLiteral("%1 numaralı kurumun").arg(istek.kurumNo)
                                   : QStringLiteral("%1 (%2) kurumunun").arg(hedefKurum.ad).arg(istek.kurumNo);
    const bool kimlikli = aciklama && !aciklama->kimlik.isEmpty() && !hedefKurum.kimlik.isEmpty();
    QString soru;
    if (kimlikli && aciklama->kimlik != hedefKurum.kimlik) {
      // Named by what the list says of it now: where it is, or that it is gone.
      QString yedeginki;
      if (const std::optional<QString> sabit = mvx::io::findNoCase(istek.programYolu, genelmodule::kSabitDbAdi);
          sabit && VeritabaniDosyasiMi(*sabit)) {
        mvx::db::ScopedDatabase db(QStringLiteral("mvx_yedek_kimlik"), *sabit, mvx::db::OpenMode::ReadOnly);
        yedeginki = Numaralama::KimlikMetni(db.db(), aciklama->kimlik, aciklama->kurumAdi);
      } else {
        yedeginki = aciklama->kurumAdi.isEmpty() ? QStringLiteral("başka bir kurum") : aciklama->kurumAdi;
      }
      soru = BaskaKurumunYedegiSorusu(yedeginki, *aciklama, hedefMetni, istek.calismaYili);
      damgaYenilenir = true;
    } else if (aciklama && kimlikli && aciklama->yil != istek.calismaYili) {
      soru = QStringLiteral("Bu yedek %1 %2 yılı bilgilerinden alınmış.\n%1 %3 yılı bilgilerinin yerine açılsın mı?")
                 .arg(hedefMetni)
                 .arg(aciklama->yil)
                 .arg(istek.calismaYili);
    } else if (!kimlikli && !hedefKurum.kimlik.isEmpty()) {
      soru = QStringLiteral("Bu yedek, kurumların kimlikleri yedeklere yazılmadan önce alınmış%1. Kurum iptalleri "
                            "kurumların numaralarını kaydırmış olabileceğinden yedeğin hangi kuruma ait olduğu kesin "
                            "bilinemiyor.\n%2 %3 yılı bilgilerinin yerine açılsın mı? Yalnızca yedeğin bu kuruma ait "
                            "olduğundan eminseniz Evet'i seçiniz.")
                 .arg(aciklama ? QStringLiteral(" (%1 numaralı kurumun %2 yılı, %3)")
                                     .arg(aciklama->kurum)
                                     .arg(aciklama->yil)
                                     .arg(aciklama->tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                               : QString())
                 .arg(hedefMetni)
                 .arg(istek.calismaYili);
    } else if (aciklama && !kimlikli && (aciklama->kurum != istek.kurumNo || aciklama->yil != istek.calismaYili)) {
      soru = QStringLiteral("Bu yedek %1 numaralı kurumun %2 yılı bilgilerinden alınmış.\n"
                            "%3 numaralı kurumun %4 yılı bilgilerinin yerine açılsın mı?")
                 .arg(aciklama->kurum)
                 .arg(aciklama->yil)
                 .arg(istek.kurumNo)
                 .arg(istek.calismaYili);
    }
    if (!soru.isEmpty() && (!geri.sor || !geri.sor(soru))) return AcmaSonucu::Vazgecildi;
  }

  // 4. Unpacked into a folder of the restore's own in TEMPYED/YDK. What killed restores left
  // there without a journal goes first (no other restore runs while the lock is held).
  // The way is checked before a folder is made (a link there would have it made elsewhere), and
  // again once it is there.
  if (const QString neden = yolSorunu(istek.programYolu, ydk + QStringLiteral("/x")); !neden.isEmpty()) reddet(neden);
  if (!QDir().mkpath(ydk)) reddet(QStringLiteral("%1 klasörü oluşturulamadı.").arg(YerelYol(ydk)));
  if (const QString neden = yolSorunu(istek.programYolu, ydk + QStringLiteral("/x")); !neden.isEmpty()) reddet(neden);
  mvx::io::clearWorkingFolder(istek.programYolu, ydk);
  QTemporaryDir kendiKlasoru(ydk + QStringLiteral("/A-XXXXXX"));
  kendiKlasoru.setAutoRemove(false);  // kept with the journal until the restore is complete
  if (!kendiKlasoru.isValid())
    reddet(QStringLiteral("%1 içinde bir klasör oluşturulamadı: %2").arg(YerelYol(ydk), kendiKlasoru.errorString()));
  const QString klasor = kendiKlasoru.path();
  const auto bosalt = [&] {
    mvx::io::clearWorkingFolder(istek.programYolu, klasor);
    QDir().rmdir(klasor);
  };
  const auto vazgec = [&] {
    bosalt();
    return AcmaSonucu::Vazgecildi;
  };
  const auto reddetVeBosalt = [&](const QString& neden) {
    bosalt();
    reddet(neden);
  };
  if (const QString neden = yolSorunu(istek.programYolu, klasor + QStringLiteral("/x")); !neden.isEmpty())
    reddetVeBosalt(neden);
  for (int i = 0; i < uyeler.size(); ++i) {
    if (iptalMi()) return vazgec();
    if (!okuyucu.extract(uyeler[i], klasor + u'/' + uyeler[i], &hata)) reddetVeBosalt(hata.text());
    ilerle(int(40.0 * (i + 1) / uyeler.size()));
  }

  // 4b. Another institution's data put here on the officer's word becomes this institution's.
  if (damgaYenilenir) {
    for (const QString& ad : uyeler) {
      if (!adEsit(ad, "BORDRO.MDB")) continue;
      try {
        mvx::db::ScopedDatabase uye(QStringLiteral("mvx_yedek_damga"), klasor + u'/' + ad, mvx::db::OpenMode::ReadWrite);
        Numaralama::DosyayiDamgala(uye.db(), hedefKurum.kimlik);
      } catch (const mvx::db::DbError& e) {
        reddetVeBosalt(QStringLiteral("Yedekteki %1 bu kuruma aktarılamadı: %2\nHiçbir dosya değiştirilmedi.")
                           .arg(ad, e.userMessage()));
      }
    }
  }

  // 5. Targets, each database validated. The institutions an all-institutions archive may hold
  // are those of the shared database in force after it: its own copy, else the program's.
  QSet<int> kurumlar;
  if (istek.tur == Tur::Kurumlar) {
    QString sabit;
    for (const QString& ad : uyeler)
      if (adEsit(ad, "SABIT.MDB")) sabit = klasor + u'/' + ad;
    if (sabit.isEmpty()) sabit = mvx::io::findNoCase(istek.programYolu, genelmodule::kSabitDbAdi).value_or(QString());
    if (!sabit.isEmpty() && VeritabaniDosyasiMi(sabit))
      for (const int no : KurumNumaralari(sabit)) kurumlar.insert(no);
  }
  std::vector<AcmaHedefi> hedefler;
  std::vector<SemaDenetimi> semaDenetimleri;
  for (const QString& ad : uyeler) {
    const QString uye = klasor + u'/' + ad;
    const bool mdb = ad.endsWith(QLatin1String(".MDB"), Qt::CaseInsensitive);
    QStringList tablolar;
    QString hedef;
    std::optional<SemaDenetimi> sema;
    const QStringList bordroTablolari{QStringLiteral("Personel_Genel"), QStringLiteral("Sabit_Bilgiler")};
    if (adEsit(ad, "SABIT.MDB")) {
      tablolar = {QStringLiteral("Okullar"), QStringLiteral("Kullanici")};
      hedef = hedefYolu(istek.programYolu, genelmodule::kSabitDbAdi);
      sema = SemaDenetimi{uye, ad, Sema::VeritabaniTuru::Sabit};
    } else if (adEsit(ad, "RAPOR.MDB")) {
      tablolar = {QStringLiteral("TBLDIZAYN")};
      hedef = hedefYolu(istek.programYolu, QStringLiteral("RAPOR.MDB"));
      sema = SemaDenetimi{uye, ad, Sema::VeritabaniTuru::RaporKatalogu};
    } else if (const auto [no, yil] = kurumUyesi(ad); no > 0) {
      if (!kurumlar.contains(no))
        reddetVeBosalt(QStringLiteral("Arşivdeki %1 dosyası %2 numaralı kurumun; böyle bir kurum tanımlı değil.").arg(ad).arg(no));
      if (aciklama && yil != aciklama->yil)
        reddetVeBosalt(QStringLiteral("Arşivdeki %1 dosyası %2 yılının; bu yedek %3 yılının bilgilerinden alınmış.")
                           .arg(ad)
                           .arg(yil)
                           .arg(aciklama->yil));
      tablolar = bordroTablolari;
      hedef = genelmodule::BordroDbYolu(istek.programYolu, no, yil);
      sema = SemaDenetimi{uye, ad, Sema::VeritabaniTuru::Bordro, yil, no};
    } else if (adEsit(ad, genelmodule::kBordroDbAdi)) {
      // The payroll database goes where the program opens it.
      tablolar = bordroTablolari;
      hedef = genelmodule::BordroDbYolu(istek.programYolu, istek.kurumNo, istek.calismaYili);
      sema = SemaDenetimi{uye, ad, Sema::VeritabaniTuru::Bordro, istek.calismaYili, istek.kurumNo};
    } else {
      hedef = hedefYolu(kurumYil, ad);
    }
    if (mdb) {
      if (const QString neden = ArsivUyesiniDenetle(uye, tablolar); !neden.isEmpty())
        reddetVeBosalt(QStringLiteral("Arşivdeki %1 kullanılamaz: %2").arg(ad, neden));
      if (sema) semaDenetimleri.push_back(*sema);
    }
    hedefler.push_back({uye, hedef, mdb});
  }

  // 6. A record archive's copies of the shared databases replace the live ones only when asked.
  if (istek.tur == Tur::Kayit) {
    std::vector<AcmaHedefi> kalan;
    for (const AcmaHedefi& h : hedefler) {
      const QString ad = QFileInfo(h.uye).fileName();
      if (adEsit(ad, "SABIT.MDB") || adEsit(ad, "RAPOR.MDB")) {
        const QString soru = QStringLiteral("Kayıt yedeğinde %1 dosyasının bir kopyası da var.\n"
                                            "Programın ortak %1 dosyası bu kopya ile değiştirilsin mi?")
                                 .arg(ad.toUpper());
        if (!geri.sor || !geri.sor(soru)) continue;
      }
      kalan.push_back(h);
    }
    hedefler = std::move(kalan);
  }
  if (iptalMi() || hedefler.empty()) return vazgec();

  // 6b. Each database of the program's kinds that is put back, brought up to date on a copy as the
  // program will bring it once it is in place, is compared with the schema the program makes: a
  // column retyped, a unique index of its own, a column every insert would fail on are refused by
  // name. The shared database first: the payroll members' steps read its copy.
  {
    const auto yerineKonacak = [&](const SemaDenetimi& d) {
      return std::any_of(hedefler.begin(), hedefler.end(), [&](const AcmaHedefi& h) { return h.uye == d.uye; });
    };
    std::erase_if(semaDenetimleri, [&](const SemaDenetimi& d) { return !yerineKonacak(d); });
    std::stable_partition(semaDenetimleri.begin(), semaDenetimleri.end(),
                          [](const SemaDenetimi& d) { return d.tur == Sema::VeritabaniTuru::Sabit; });
    if (!semaDenetimleri.empty()) {
      SemaKarsilastirmasi karsilastirma(istek.programYolu, QFileInfo(ydk).absolutePath());
      for (size_t i = 0; i < semaDenetimleri.size(); ++i) {
        if (iptalMi()) return vazgec();
        const SemaDenetimi& d = semaDenetimleri[i];
        const double pay = 20.0 / double(semaDenetimleri.size());
        int son = 40 + int(pay * double(i));
        const auto uyeIlerlemesi = [&](int yuzde) {
          const int y = 40 + int(pay * (double(i) + double(yuzde) / 100.0));
          if (y > son) ilerle(son = y);
        };
        if (const QString neden = karsilastirma.denetle(d, uyeIlerlemesi); !neden.isEmpty())
          reddetVeBosalt(QStringLiteral("Arşivdeki %1 kullanılamaz: %2").arg(d.ad, neden));
        uyeIlerlemesi(100);
      }
    }
  }

  // 7. Every target checked, busy databases named, before anything changes.
  QSet<QString> gorulen;
  for (const AcmaHedefi& h : hedefler) {
    QString neden = hedefSorunu(istek.programYolu, h);
    const QString anahtar = QDir::cleanPath(h.hedef).toCaseFolded();
    if (neden.isEmpty() && gorulen.contains(anahtar))
      neden = QStringLiteral("Arşivdeki iki dosya aynı %1 dosyasının yerine konacaktı.").arg(YerelYol(h.hedef));
    gorulen.insert(anahtar);
    if (!neden.isEmpty()) reddetVeBosalt(neden + QStringLiteral("\nHiçbir dosya değiştirilmedi."));
  }
  for (const AcmaHedefi& h : hedefler) {
    if (!h.veritabani || !QFileInfo::exists(h.hedef)) continue;
    const QString neden = MesgulMu(h.hedef);
    if (!neden.isEmpty()) reddetVeBosalt(neden + QStringLiteral("\nHiçbir dosya değiştirilmedi."));
  }
  // 7a. Another copy that has open what the restore replaces would go on under files changed
  // beneath it: the restore of an institution's year waits for the copies that have that year open,
  // any other for every copy with an institution (or the institution selection) open. They are
  // named; nothing is put back.
  {
    const QStringList acik = istek.tur == Tur::Kayit
                                 ? Numaralama::KurumYiliAcikOlanlar(istek.programYolu, istek.kurumNo, istek.calismaYili)
                                 : Numaralama::KurumuAcikOlanlar(istek.programYolu);
    if (!acik.isEmpty())
      reddetVeBosalt(QStringLiteral("Yedeğin geri yükleyeceği dosyalar şu anda başka kullanıcılarda açık:\n%1\nLütfen o "
                                    "kullanıcılar programdan çıktıktan sonra yeniden deneyiniz. Hiçbir dosya "
                                    "değiştirilmedi.")
                         .arg(acik.join(u'\n')));
  }
  NoktayaGelindi("hedefler-denetlendi");

  // 7b. An archive of one institution, or of the constants, leaves the institution list as it is
  // now: only the all-institutions archive brings its own list with the payroll databases it names.
  if (istek.tur != Tur::Kurumlar) {
    for (const AcmaHedefi& h : hedefler) {
      if (!adEsit(QFileInfo(h.uye).fileName(), "SABIT.MDB") || !QFileInfo(h.hedef).isFile() ||
          !VeritabaniDosyasiMi(h.hedef))
        continue;
      try {
        kurumListesiniKoru(h.uye, h.hedef);
      } catch (const mvx::db::DbError& e) {
        reddetVeBosalt(QStringLiteral("Programın kurum listesi yedekteki %1 dosyasına aktarılamadı: %2\nHiçbir dosya "
                                      "değiştirilmedi.")
                           .arg(QFileInfo(h.uye).fileName(), e.userMessage()));
      }
    }
  } else {
    // An all-institutions archive made before identities were kept brings its list without them:
    // each of its institutions found in the list in force at the same number under the same name
    // keeps its identity (its databases of other years carry it); the others get new ones.
    for (const AcmaHedefi& h : hedefler) {
      if (!adEsit(QFileInfo(h.uye).fileName(), "SABIT.MDB") || !QFileInfo(h.hedef).isFile() ||
          !VeritabaniDosyasiMi(h.hedef))
        continue;
      try {
        kimlikleriTasi(h.uye, h.hedef);
      } catch (const mvx::db::DbError& e) {
        reddetVeBosalt(QStringLiteral("Programın kurum kimlikleri yedekteki %1 dosyasına aktarılamadı: %2\nHiçbir "
                                      "dosya değiştirilmedi.")
                           .arg(QFileInfo(h.uye).fileName(), e.userMessage()));
      }
    }
  }
  ilerle(60);

  // 8. The journal, then the targets.
  const QString gunlukKlasoru = istek.programYolu + u'/' + kAcmaGunlukKlasoru;
  QString gunlukHatasi;
  if (!QDir().mkpath(gunlukKlasoru))
    reddetVeBosalt(QStringLiteral("%1 klasörü oluşturulamadı.").arg(YerelYol(gunlukKlasoru)));
  if (const QString neden = yolSorunu(istek.programYolu, gunlukYolu(istek.programYolu)); !neden.isEmpty())
    reddetVeBosalt(neden);
  Gunluk g{hedefler, std::vector<bool>(hedefler.size(), false)};
  if (!mvx::io::writeFileAtomically(gunlukYolu(istek.programYolu), gunlukMetni(g), &gunlukHatasi))
    reddetVeBosalt(gunlukHatasi);
  NoktayaGelindi("gunluk-yazildi");
  try {
    gunlukHedefleriniKoy(istek.programYolu, g, &geri);
  } catch (const YedekHatasi& e) {
    throw YedekHatasi(kGeriAlinamadi + u'\n' + e.mesaj() +
                      QStringLiteral("\nYedek açma işlemi program yeniden başlatıldığında tamamlanacak."));
  }
  gunluguKapat(istek.programYolu);
  ilerle(100);
  return AcmaSonucu::Tamamlandi;
}

bool YarimKalanAcmayiTamamla(const QString& programYolu, const KilitSorusu& devralSor) {
  const QString gunluk = gunlukYolu(programYolu);
  if (!birSeyVar(gunluk)) return false;
  // A journal another copy is writing now is that copy's: it completes its own restore. This copy
  // is told that the databases are half restored, and which.
  // (A lock file that cannot be made at all, in a folder nothing can be written to, stops
  // nothing here: the completion then names the targets it cannot put back.)
  AcmaKilidi kilit(programYolu);
  if (const QString neden = kilit.al(devralSor); !neden.isEmpty() && !kilit.olusturulamadi()) {
    if (!birSeyVar(gunluk)) return false;  // it was completed meanwhile
    QString metin = QStringLiteral("Veritabanları yarı yarıya geri yüklenmiş durumda: bir yedek açma işlemi "
                                   "tamamlanmamış ve bu program onu tamamlayamıyor.");
    if (const std::optional<YarimKalanAcma> a = YarimKalanAcmaBul(programYolu)) metin += u'\n' + YarimKalanAcmaMetni(*a);
    throw YedekHatasi(metin + QStringLiteral("\n\n") + neden);
  }
  if (!birSeyVar(gunluk)) return false;
  QString neden;
  std::optional<Gunluk> g = gunluguOku(programYolu, gunluk, &neden);
  if (!g) {
    // Not a journal this program wrote: nothing of it is trusted, nothing is put back.
    const QString yeni = gunluguKenaraAl(gunluk, QStringLiteral("BOZUK"));
    mvx::io::clearWorkingFolder(programYolu, programYolu + u'/' + kAcmaKlasoru);
    throw YedekHatasi(QStringLiteral("Yedek açma günlüğü %1 %2; hiçbir dosya değiştirilmedi, günlük %3 adıyla kenara "
                                     "alındı.")
                          .arg(YerelYol(gunluk), neden, YerelYol(yeni)));
  }
  // Every target still to be put back is checked before the first copy.
  for (size_t i = 0; i < g->hedefler.size(); ++i) {
    const AcmaHedefi& h = g->hedefler[i];
    if (g->yerinde[i]) continue;
    QString sorun = eksikUyeSorunu(programYolu, h);
    if (sorun.isEmpty()) sorun = hedefSorunu(programYolu, h);
    if (!sorun.isEmpty()) throw YedekHatasi(tamamlanamadi(gunluk, *g, sorun));
  }
  try {
    gunlukHedefleriniKoy(programYolu, *g, nullptr);
  } catch (const YedekHatasi& e) {
    throw YedekHatasi(tamamlanamadi(gunluk, *g, e.mesaj()));
  }
  gunluguKapat(programYolu);
  return true;
}

std::optional<YarimKalanAcma> YarimKalanAcmaBul(const QString& programYolu) {
  const QString gunluk = gunlukYolu(programYolu);
  if (!birSeyVar(gunluk)) return std::nullopt;
  YarimKalanAcma a;
  a.gunluk = gunluk;
  const std::optional<Gunluk> g = gunluguOku(programYolu, gunluk, &a.neden);
  a.okunabildi = g.has_value();
  if (g)
    for (size_t i = 0; i < g->hedefler.size(); ++i) a.hedefler.push_back({g->hedefler[i].hedef, bool(g->yerinde[i])});
  return a;
}

QString YarimKalanAcmaMetni(const YarimKalanAcma& a) {
  if (!a.okunabildi)
    return QStringLiteral("Yedek açma günlüğü: %1\nBu günlük %2; hangi dosyaları gösterdiği bilinmiyor.")
        .arg(YerelYol(a.gunluk), a.neden);
  QStringList satirlar;
  for (const YarimKalanAcma::Hedef& h : a.hedefler)
    satirlar << QStringLiteral("  %1: %2").arg(YerelYol(h.yol), h.yerinde ? QStringLiteral("yedekteki hâline getirildi")
                                                                           : QStringLiteral("eski hâlinde"));
  return QStringLiteral("Yedek açma günlüğü: %1\nGünlükteki dosyalar:\n%2").arg(YerelYol(a.gunluk), satirlar.join(u'\n'));
}

QString YarimKalanAcmaBirakmaSorusu(const YarimKalanAcma& a) {
  return QStringLiteral("Yarıda kalmış bir yedek açma işlemi var; tamamlanamadığı için yeni bir yedek açılamıyor.\n\n%1\n\n"
                        "Bu işlem bırakılırsa hiçbir dosya geri alınmaz ya da değiştirilmez: yedekteki hâline "
                        "getirilmiş dosyalar öyle, eski hâlindeki dosyalar da eski hâlleriyle kalır. Günlük kenara "
                        "alınır, yedekten açılmış geçici dosyalar silinir.\n\n"
                        "Yarıda kalan yedek açma işlemi bırakılsın mı?")
      .arg(YarimKalanAcmaMetni(a));
}

QString YarimKalanAcmayiBirak(const QString& programYolu, const KilitSorusu& devralSor) {
  const QString gunluk = gunlukYolu(programYolu);
  if (!birSeyVar(gunluk)) return {};
  AcmaKilidi kilit(programYolu);
  if (const QString neden = kilit.al(devralSor); !neden.isEmpty()) throw YedekHatasi(neden);
  const QString yeni = gunluguKenaraAl(gunluk, QStringLiteral("BIRAKILDI"));
  mvx::io::clearWorkingFolder(programYolu, programYolu + u'/' + kAcmaKlasoru);
  return yeni;
}

}  // namespace Yedek
