[Version] 2.0
# MHz Z RI R 50
[Number of Ports] 1
[Number of Frequencies] 2
[Reference] 50
[Network Data]
14.0 68.2 -27.4
14.3 72.6 3.7
[End]
