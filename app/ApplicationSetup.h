#pragma once

// What Lobara's programs set before their QApplication exists.
void configureApplication();
