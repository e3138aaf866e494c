# Embeds the nine pictures of assets/, at both densities, into zardavi_view as
# Qt resources: the program reads no picture file at run time. Uncompressed,
# they are decoded in place from the program's pages; the set a screen does
# not use stays on disk, never read.
qt_add_resources(zardavi_view embedded_pictures PREFIX /pictures BASE ${PROJECT_SOURCE_DIR}/assets OPTIONS --no-compress FILES
  ${PROJECT_SOURCE_DIR}/assets/background.jpg
  ${PROJECT_SOURCE_DIR}/assets/player.png
  ${PROJECT_SOURCE_DIR}/assets/enemy.png
  ${PROJECT_SOURCE_DIR}/assets/projectile.png
  ${PROJECT_SOURCE_DIR}/assets/blast1.png
  ${PROJECT_SOURCE_DIR}/assets/blast2.png
  ${PROJECT_SOURCE_DIR}/assets/blast3.png
  ${PROJECT_SOURCE_DIR}/assets/blast4.png
  ${PROJECT_SOURCE_DIR}/assets/blast5.png
  ${PROJECT_SOURCE_DIR}/assets/background@2x.jpg
  ${PROJECT_SOURCE_DIR}/assets/player@2x.png
  ${PROJECT_SOURCE_DIR}/assets/enemy@2x.png
  ${PROJECT_SOURCE_DIR}/assets/projectile@2x.png
  ${PROJECT_SOURCE_DIR}/assets/blast1@2x.png
  ${PROJECT_SOURCE_DIR}/assets/blast2@2x.png
  ${PROJECT_SOURCE_DIR}/assets/blast3@2x.png
  ${PROJECT_SOURCE_DIR}/assets/blast4@2x.png
  ${PROJECT_SOURCE_DIR}/assets/blast5@2x.png
)
