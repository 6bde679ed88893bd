#include "schema/Sablonlar.h"

#include "common/VeritabaniAc.h"
#include "platform/db/Database.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "schema/SemaSurumu.h"
#include "schema/VeriKontrolu.h"
#include "schema/WebBordroDb.h"
#include "common/NumaraKusagi.h"

#include <optional>
#include <QFile>
#include <QFileInfo>

namespace Sema {

namespace {

struct Sablon {
  const char* dosya;
  void (*temel)(const mvx::db::Database&);
  void (*kontrol)(KontrolBaglami&);
  void (*kontroldenOnce)(const mvx::db::Database&) = nullptr;   // default rows the steps complete
  void (*kontroldenSonra)(const mvx::db::Database&) = nullptr;  // default rows of the final layout
};

// Builds one template; with `acikKalsin` the finished file stays open under the returned handle.
mvx::db::Database olustur(const QString& klasor, const Sablon& s, const mvx::db::Database& sabitDb,
                          bool acikKalsin, QStringList& sorunlar, const std::shared_ptr<bool>& icraYeni) {
  const QString ad = QString::fromLatin1(s.dosya);
  const QString hedef = klasor + u'/' + ad;
  const QString gecici = hedef + QStringLiteral(".tmp");
  const QString baglanti = QStringLiteral("mvx_sablon_") + ad;
  QFile::remove(gecici);

  KontrolBaglami k;
  k.dosya = hedef;
  k.ilkKurulum = true;
  k.icraDaireleriYeni = icraYeni;
  Adim(k, ad, [&] {
    k.db = mvx::db::Database::open(baglanti, gecici, mvx::db::OpenMode::Create);
    k.sabitDb = sabitDb.isOpen() ? sabitDb : k.db;
    s.temel(k.db);
    if (s.kontroldenOnce) s.kontroldenOnce(k.db);
  });
  // The template builder writes every table of the new file: schema work.
  std::optional<Numaralama::YazmaTuru> sema;
  if (k.db.isOpen()) sema.emplace(k.db, Numaralama::Birim::Sema);
  if (k.rapor.isEmpty()) Adim(k, ad, [&] { s.kontrol(k); });
  if (k.rapor.isEmpty() && s.kontroldenSonra) Adim(k, ad, [&] { s.kontroldenSonra(k.db); });
  if (k.rapor.isEmpty())
    Adim(k, ad, [&] {
      SurumKaydet(k.db);
      k.db.execute(QStringLiteral("VACUUM"));
    });
  mvx::db::Database::close(baglanti);
  if (k.rapor.isEmpty()) {
    // One rename over the name: a link there is replaced, never written through.
    if (QString hata; !mvx::io::renameOver(gecici, hedef, &hata)) k.rapor << QStringLiteral("%1 yazılamadı: %2").arg(hedef, hata);
  }
  if (!k.rapor.isEmpty()) {
    QFile::remove(gecici);
    for (const QString& satir : k.rapor) sorunlar << ad + QStringLiteral(": ") + satir;
    return {};
  }
  return acikKalsin ? mvx::db::Database::open(baglanti, hedef) : mvx::db::Database();
}

}  // namespace

QStringList SablonlariOlustur(const QString& klasor) {
  QStringList sorunlar;
  const auto icraYeni = std::make_shared<bool>(false);
  // SABIT.MDX first: the steps of a payroll database read the shared tables.
  const mvx::db::Database sabit = olustur(
      klasor, {kSabitSablonu, &SabitDbTemelTablolar, &SabitDbKontrol}, {}, true, sorunlar, icraYeni);
  olustur(klasor, {kBordroSablonu, &BordroTemelTablolar, &BordroDbKontrol, &BordroSablonAylari, &BordroSablonVerileri},
          sabit, false, sorunlar, icraYeni);
  olustur(klasor, {kRaporSablonu, &RaporTemelTablolar, &RaporKatalogKontrol, &RaporSablonVerileri}, {}, false, sorunlar, icraYeni);
  olustur(klasor, {kQozSablonu, &QozTemelTablolar, &QozKontrol}, {}, false, sorunlar, icraYeni);
  olustur(klasor, {kWebBordroSablonu, &WebBordroTemelTablolar, &WebBordroKontrol, nullptr, &WebBordroKodTablolari}, {},
          false, sorunlar, icraYeni);
  if (sabit.isOpen()) mvx::db::Database::close(sabit.connectionName());
  return sorunlar;
}

std::optional<QString> SablonBul(const QString& programYolu, const QString& ad) {
  // The installed templates only: the program folder is shared, its files are input.
  Q_UNUSED(programYolu);
  for (const QString& klasor : genelmodule::SablonKlasorleri()) {
    if (klasor.isEmpty()) continue;
    if (auto yol = mvx::io::findNoCase(klasor, ad); yol && QFileInfo(*yol).isFile()) return yol;
  }
  return std::nullopt;
}

}  // namespace Sema
