#pragma once
// The matching of the web payroll service's extra-lesson types to the program's: the service's
// list (EkDersTurleri.Xml of the unpack folder), the matching grid's rows and the matching kept in
// EkDersTurleri.INI of the program folder, which the extra-lesson set-up reads with the
// definitions (each program type's web short name and id).

#include "extralessons/EkDersKaydi.h"

#include <QList>
#include <QString>
#include <vector>

namespace WebBordro {

struct WebEkDersTuru {
  QString kisaTanim;   // EKDERSTANIMIKISA
  QString id;          // EKDERSID, the code the day rows carry
  bool operator==(const WebEkDersTuru&) const = default;
};

struct TurListesi {
  QList<WebEkDersTuru> turler;
  QString hata;   // "<folder>/EkDersTurleri.Xml Dosyası okunamadı." when the file is missing or faulty
};
// Reads EkDersTurleri.Xml of the folder, in file order.
TurListesi ReadEkDersTurleriFromXML(const QString& xmlKlasoru);

// A row of the matching grid: the web type and the program type matched to it (none: empty name,
// code 0).
struct EslestirmeSatiri {
  QString webAdi;
  QString programAdi;
  int programKodu = 0;
  QString webId;
  bool operator==(const EslestirmeSatiri&) const = default;
};

// The grid's rows: each web type with the first program type (definition order) whose saved web
// short name is the web type's name.
QList<EslestirmeSatiri> KodEslestirmeDoldur(const QList<WebEkDersTuru>& web,
                                            const std::vector<Module_EkDers::EkDersTuru>& program);

inline constexpr const char* kEslestirmeDosyasi = "EkDersTurleri.INI";
// Writes the rows with a program type into the matching file, one save: under "EkDersTurleriTanim"
// the program type's name with the web short name, under "EkDersTurleriID" with the web id (an
// empty value is not written). Rows without a program type write and remove nothing; a type
// chosen twice keeps the lower row's values. False with a Turkish message when it cannot save.
bool EslestirmeKaydet(const QString& programYolu, const QList<EslestirmeSatiri>& satirlar, QString* hata = nullptr);

// The program types' web short names and ids again from the matching file, as the definitions'
// loading sets them.
void WebTurleriniYukle(const QString& programYolu, std::vector<Module_EkDers::EkDersTuru>& program);

}  // namespace WebBordro
